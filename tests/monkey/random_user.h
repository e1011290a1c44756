#pragma once

#include <random>
#include <string>
#include <vector>

#include "support/scenario/scenario.h"

// A person who does anything at all that the windows let them do, chosen by a seeded generator, so that a
// failing run can be repeated.

namespace qz {

class RandomUser : public Scenario {
protected:
    void SetUp() override;
    void TearDown() override;

    // One action, chosen by weight. Gives what it did, for the log.
    std::string Act();
    // Saves the current document through the File menu, if the mode can, and reads the file back.
    void SaveAndCompare();
    // Chooses the mode of this button of the mode selector again, most times that another mode is shown.
    // False when it stays.
    bool ReturnToMode(const std::string& caption);

    int Below(int bound);  // From 0.
    bool OneIn(int chances);
    template <typename T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[Below(static_cast<int>(choices.size()))];
    }

    // After the program has started again.
    void AnswerBoxesAtRandom();

    std::mt19937 random;

private:
    void Answer(const BoxRecord& box);
    void AnswerFileDialog(const BoxRecord& box);

    std::string ClickControl();
    std::string PickRows();
    std::string TypeText();
    std::string PasteText();
    std::string SlideControl();
    std::string ChooseMenuItem();
    std::string DragInArea();
    std::string PokeArea();
    std::string PressKeys();
    std::string CloseWindow();
    std::string ChangeMode();
    std::string WaitAWhile();

    std::vector<WindowInfo> Windows(bool withArea = false);
    struct Reachable {
        WindowInfo window;
        ControlInfo control;
    };
    std::vector<Reachable> Controls(ControlKind kind, const std::vector<WindowInfo>& windows);
    Point AnyPointIn(Size area, bool mayLeave);

    Path saveTo_;               // Where the next save dialog is to be answered, while a check runs.
    bool keepingWork_ = false;  // In this action, the user has refused to give up unsaved work.
};

// A small, good file for this extension, or another one when there is none; "*" takes an image.
Bytes GoodFile(const std::string& extension, std::mt19937& random);
// A good file of another format.
Bytes WrongFile(const std::string& extension, std::mt19937& random);
// A good file cut short, or with some bytes changed.
Bytes DamagedFile(const std::string& extension, std::mt19937& random);

// Texts that a careless or curious person types.
const std::vector<std::string>& OddTexts();

// Whether the document that a file of this native extension holds reads back equal from `file`. Nothing when
// the program has no such document now.
std::optional<bool> ReadsBackEqual(const std::string& extension, ByteSpan file);

}  // namespace qz
