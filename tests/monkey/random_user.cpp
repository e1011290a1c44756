/*
 * Plays a user who clicks, types, drags and picks menu items at random. Act draws one kind of
 * action by weight, runs it and returns a sentence that tells what was done. Boxes that open
 * meanwhile go to Answer, which SetUp installs as a handler and which passes file dialogs on to
 * AnswerFileDialog. The two sides share saveTo_, the path that the next file dialog must get, and
 * keepingWork_, which notes a refusal to give up unsaved work. SaveAndCompare uses the same route
 * to save a document and check that its file reads back equal.
 */
#include "monkey/random_user.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <regex>

#include "base/files.h"
#include "shell/modes.h"

namespace qz {
namespace {

// Leads out of the program, to the user's browser.
const std::vector<std::string> kLeftAlone{"最新版のダウンロードはこちらへ"};

// Keys besides the letters, which PressKeys takes from AnyLetter.
const std::vector<Key> kKeys{
    Key::BACKSPACE,  Key::TAB,         Key::ENTER,  Key::ESCAPE,  Key::SPACE,        Key::PAGE_UP,
    Key::PAGE_DOWN,  Key::END,         Key::HOME,   Key::LEFT,    Key::UP,           Key::RIGHT,
    Key::DOWN,       Key::INSERT,      Key::DELETE, Key::DIGIT_0, Key{'1'},          Key{'5'},
    Key::DIGIT_9,    Key::PAD_0,       Key::PAD_9,  Key::PAD_ADD, Key::PAD_SUBTRACT, Key::PAD_MULTIPLY,
    Key::PAD_DIVIDE, Key::PAD_DECIMAL, Key::F1,     Key::F2,      Key::F5,           Key::F10,
    Key::F12,
};

Key AnyLetter(std::mt19937& random) {
    return static_cast<Key>('A' + random() % 26);
}

std::string ExtensionIn(const std::vector<std::string>& filters, std::mt19937& random) {
    // Finds the first pattern of a filter drawn at random. "*.*" does not match, because \w needs
    // a letter, digit or underscore, and so gives "*" just as an empty list does.
    static const std::regex kPattern(R"(\*\.(\w+))");
    std::smatch found;
    if (filters.empty())
        return "*";
    const std::string& filter = filters[random() % filters.size()];
    return std::regex_search(filter, found, kPattern) ? found[1].str() : "*";
}

// The native extension of a File menu item that saves, as in "保存 ( QZP )".
std::string SavedExtension(const std::string& caption) {
    // An empty result marks an item that does not save in a QZ format, and SaveAndCompare drops
    // it.
    static const std::regex kPattern(R"(保存.*\( (QZ[A-Z]) )");
    std::smatch found;
    return std::regex_search(caption, found, kPattern) ? found[1].str() : "";
}

// The windows whose buttons choose the mode and the sub-mode.
const std::vector<std::string> kSelectors{"編集モード", "３Ｄモデル", "２Ｄモデル"};

// Without the blanks at its ends, as the driver compares titles.
std::string Trimmed(const std::string& title) {
    const size_t start = title.find_first_not_of(' ');
    // A title of nothing but blanks must end here, as substr would throw on npos.
    return start == std::string::npos ? "" : title.substr(start, title.find_last_not_of(' ') - start + 1);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

void RandomUser::SetUp() {
    // AnswerBoxesAtRandom uses boxes at once, so the base has to be set up before it.
    Scenario::SetUp();
    AnswerBoxesAtRandom();
}

void RandomUser::TearDown() {
    // The handler holds this and must not outlive the object. The check covers a setup that ended
    // before boxes was there.
    if (boxes)
        boxes->Improvise({});
    Scenario::TearDown();
}

int RandomUser::Below(int bound) {
    // A bound of 0 or 1 gives 0 without a draw, so an empty range never leads to a remainder by
    // zero.
    return bound <= 1 ? 0 : static_cast<int>(random() % static_cast<unsigned>(bound));
}

bool RandomUser::OneIn(int chances) {
    return Below(chances) == 0;
}

void RandomUser::AnswerBoxesAtRandom() {
    boxes->Improvise([this](const BoxRecord& box) { Answer(box); });
}

void RandomUser::Answer(const BoxRecord& box) {
    std::cout << "  box \"" << box.title << "\" " << box.text << std::endl;
    // The two boxes with values to fill in are known by their titles. Of the rest, one with a text
    // or a question is a message, and one with neither is taken for a file dialog.
    if (box.title == "色の設定") {
        if (OneIn(4))
            boxes->Cancel();
        else
            boxes->AnswerColor({static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                static_cast<uint8_t>(random())});
    } else if (box.title == "ビデオの圧縮") {
        if (OneIn(3))
            boxes->Cancel();
        else
            boxes->AnswerCompression({static_cast<media::Compressor>(Below(3)), Below(102), Below(40)});
    } else if (!box.text.empty() || box.question) {
        // A question is cancelled one time in five, and the rest splits evenly into yes and no.
        // Cancelling leaves yes false, so it counts as keeping the work too.
        bool yes = false;
        if (OneIn(5))
            boxes->Cancel();
        else if (box.question && OneIn(2))
            yes = (boxes->AnswerYes(), true);
        else if (box.question)
            boxes->AnswerNo();
        else
            boxes->AnswerOk();
        // No to giving up unsaved work is to cost nothing, and so to ask for no file either.
        keepingWork_ = keepingWork_ || (box.question && !yes && box.text.starts_with("保存しないで"));
    } else {
        // A failure here does not end the act: the dialog still gets its answer below.
        EXPECT_FALSE(keepingWork_) << "a file dialog after the answer to keep the work";
        AnswerFileDialog(box);
    }
}

void RandomUser::AnswerFileDialog(const BoxRecord& box) {
    // The path is good for one dialog; exchange empties saveTo_, so a second one during the same
    // save is answered at random.
    if (!saveTo_.empty()) {
        boxes->AnswerPath(std::exchange(saveTo_, {}));
        return;
    }
    const Path files = folder.Root() / "files";
    std::filesystem::create_directories(files);
    const std::string extension = ExtensionIn(box.filters, random);
    // Without an extension the file is named .bmp, which suits the image samples that TargetFor
    // falls back on.
    const std::string ending = extension == "*" ? ".bmp" : "." + extension;
    // Damaged files take two of the eight cases. The fixed names are used again and again, so a
    // later dialog may overwrite the file of an earlier one.
    switch (Below(8)) {
    case 0:
        boxes->Cancel();
        return;
    case 1:
        boxes->AnswerPath(files / ("good" + ending));
        folder.Put(Path("files") / ("good" + ending), GoodFile(extension, random));
        return;
    case 2:
        // The name has blanks and characters whose second byte in Shift_JIS is a backslash.
        boxes->AnswerPath(files / ("名 前 ソ表" + ending));
        folder.Put(Path("files") / ("名 前 ソ表" + ending), GoodFile(extension, random));
        return;
    case 3:
        boxes->AnswerPath(files / ("wrong" + ending));
        folder.Put(Path("files") / ("wrong" + ending), WrongFile(extension, random));
        return;
    case 4:
    case 5:
        boxes->AnswerPath(files / ("damaged" + ending));
        folder.Put(Path("files") / ("damaged" + ending), DamagedFile(extension, random));
        return;
    case 6:
        // No file is put there, though an earlier save may have made one of that name.
        boxes->AnswerPath(files / ("missing" + std::to_string(Below(1000)) + ending));
        return;
    default:
        // A folder where a file is expected.
        boxes->AnswerPath(OneIn(2) ? files : folder.Root());
        return;
    }
}

std::vector<WindowInfo> RandomUser::Windows(bool withArea) {
    std::vector<WindowInfo> windows = VisibleWindows();
    // Trimmed once here, so that callers can compare titles with kSelectors and the main title.
    for (WindowInfo& window : windows)
        window.title = Trimmed(window.title);
    // Mouse actions need at least one point to aim at.
    if (withArea)
        std::erase_if(windows, [](const WindowInfo& window) {
            return window.areaSize.width <= 0 || window.areaSize.height <= 0;
        });
    return windows;
}

std::vector<RandomUser::Reachable> RandomUser::Controls(ControlKind kind,
                                                        const std::vector<WindowInfo>& windows) {
    std::vector<Reachable> found;
    for (const WindowInfo& window : windows) {
        for (const ControlInfo& control : EnabledControls(*window.window)) {
            // A list without rows is passed over because PickRows needs a row to pick.
            if (control.kind == kind && (kind != ControlKind::LIST || control.rows > 0))
                found.push_back({window, control});
        }
    }
    return found;
}

Point RandomUser::AnyPointIn(Size area, bool mayLeave) {
    // A drag may go a little outside now and then; a press outside would land on another control.
    const int margin = mayLeave && OneIn(8) ? 40 : 0;
    // With a width of 100 and a margin of 40, x runs from -40 to 139.
    return {Below(area.width + 2 * margin) - margin, Below(area.height + 2 * margin) - margin};
}

std::string RandomUser::ClickControl() {
    const std::vector<Reachable> buttons = Controls(ControlKind::BUTTON, Windows());
    if (buttons.empty())
        return "no button";
    const auto& [window, button] = AnyOf(buttons);
    // The click may close the window, so the sentence below uses the title noted before it.
    Click(button.id, *window.window);
    return "click a button of " + Quoted(window.title);
}

std::string RandomUser::PickRows() {
    const std::vector<Reachable> lists = Controls(ControlKind::LIST, Windows());
    if (lists.empty())
        return "no list";
    const auto& [window, list] = AnyOf(lists);
    const int row = Below(list.rows);
    if (OneIn(4))
        AddRowToSelection(list.id, row, *window.window);
    else
        PickRow(list.id, row, *window.window);
    return "pick row " + std::to_string(row) + " in " + Quoted(window.title);
}

std::string RandomUser::TypeText() {
    const std::vector<Reachable> edits = Controls(ControlKind::EDIT, Windows());
    if (edits.empty())
        return "no edit";
    const auto& [window, edit] = AnyOf(edits);
    const std::string& text = AnyOf(OddTexts());
    Type(edit.id, text, *window.window);
    // The typing itself may have closed the window, and Enter needs an open one.
    if (OneIn(2) && IsOpen(*window.window))
        PressKey(Key::ENTER, *window.window);
    return "type " + Quoted(text) + " in " + Quoted(window.title);
}

// Often with nothing copied, as at the start of a session.
std::string RandomUser::PasteText() {
    const std::vector<Reachable> edits = Controls(ControlKind::EDIT, Windows());
    if (edits.empty())
        return "no edit";
    const auto& [window, edit] = AnyOf(edits);
    const bool copied = OneIn(2);
    const std::string& text = AnyOf(OddTexts());
    // An empty optional means that nothing is copied, unlike the empty text that OddTexts also
    // holds.
    Copy(copied ? std::optional<std::string_view>(text) : std::nullopt);
    static const std::vector<std::pair<PasteBy, std::string>> kWays{
        {PasteBy::CONTROL_V, "Ctrl+V"},
        {PasteBy::SHIFT_INSERT, "Shift+Insert"},
        {PasteBy::MIDDLE_CLICK, "a middle click"}};
    const auto& [by, way] = AnyOf(kWays);
    PasteCopied(edit.id, by, *window.window);
    return "paste " + (copied ? Quoted(text) : std::string("nothing")) + " by " + way + " in " +
           Quoted(window.title);
}

std::string RandomUser::SlideControl() {
    const std::vector<Reachable> sliders = Controls(ControlKind::SLIDER, Windows());
    if (sliders.empty())
        return "no slider";
    const auto& [window, slider] = AnyOf(sliders);
    // Both ends can come up: from 10 to 20 this is 10 + Below(11).
    const int value = slider.least + Below(slider.most - slider.least + 1);
    Slide(slider.id, value, *window.window);
    return "slide to " + std::to_string(value) + " in " + Quoted(window.title);
}

std::string RandomUser::ChooseMenuItem() {
    std::vector<WindowInfo> windows = Windows();
    std::erase_if(windows, [](const WindowInfo& window) { return MenuCaptions({}, *window.window).empty(); });
    if (windows.empty())
        return "no menu";
    const WindowInfo& window = AnyOf(windows);
    std::vector<std::vector<std::string>> items = EnabledMenuItems(*window.window);
    // Compared by the last caption alone, whichever menu the item is in.
    std::erase_if(items, [](const auto& path) { return std::ranges::count(kLeftAlone, path.back()) > 0; });
    if (items.empty())
        return "no menu item in " + Quoted(window.title);
    const std::vector<std::string>& path = AnyOf(items);
    ChooseMenu(path, *window.window);
    std::string said = "menu";
    for (const std::string& caption : path)
        said += " > " + caption;
    return said;
}

std::string RandomUser::DragInArea() {
    const std::vector<WindowInfo> windows = Windows(true);
    if (windows.empty())
        return "no area";
    const WindowInfo& window = AnyOf(windows);
    const Where where(*window.window);
    const auto button = static_cast<MouseButton>(1 + Below(3));
    const std::optional<Key> held =
        OneIn(4) ? std::optional(OneIn(2) ? Key::SHIFT : Key::CONTROL) : std::nullopt;
    if (held)
        HoldKey(*held, where);
    // The press lands inside the area; only the moves after it may leave.
    Point at = AnyPointIn(window.areaSize, false);
    PressMouse(button, at, where);
    // One to six moves, about half of them without a Pass, so that some follow each other
    // directly.
    for (int step = 0, steps = 1 + Below(6); step < steps; ++step) {
        at = AnyPointIn(window.areaSize, true);
        MoveMouse(at, where);
        if (OneIn(2))
            Pass();
    }
    ReleaseMouse(button, at, where);
    if (held)
        ReleaseKey(*held, where);
    return "drag with button " + std::to_string(static_cast<int>(button)) + " in " + Quoted(window.title);
}

std::string RandomUser::PokeArea() {
    const std::vector<WindowInfo> windows = Windows(true);
    if (windows.empty())
        return "no area";
    const WindowInfo& window = AnyOf(windows);
    const Where where(*window.window);
    const Point at = AnyPointIn(window.areaSize, false);
    switch (Below(3)) {
    case 0:
        ClickMouse(static_cast<MouseButton>(1 + Below(3)), at, where);
        return "click in " + Quoted(window.title);
    case 1:
        DoubleClick(at, where);
        return "double click in " + Quoted(window.title);
    default:
        // From -3 to 3.5 in halves, so a turn of 0 comes up too.
        TurnWheel(Below(7) - 3 + 0.5 * Below(2), where);
        return "turn the wheel in " + Quoted(window.title);
    }
}

std::string RandomUser::PressKeys() {
    const std::vector<WindowInfo> windows = Windows();
    if (windows.empty())
        return "no window";
    // One time in three any window of the list, otherwise its first.
    const WindowInfo window = OneIn(3) ? AnyOf(windows) : windows.front();
    const Where where(*window.window);
    const Key key = OneIn(2) ? AnyLetter(random) : AnyOf(kKeys);
    const std::optional<Key> held =
        OneIn(4) ? std::optional(OneIn(2) ? Key::SHIFT : Key::CONTROL) : std::nullopt;
    if (held)
        HoldKey(*held, where);
    if (OneIn(6)) {
        // Held for a while, so that it repeats.
        HoldKey(key, where);
        // Each press may close the window, after which there is nothing to send repeats or
        // releases to.
        for (int repeat = Below(5); repeat > 0 && IsOpen(where); --repeat)
            HoldKey(key, where);
        if (IsOpen(where))
            ReleaseKey(key, where);
    } else {
        PressKey(key, where);
    }
    if (held && IsOpen(where))
        ReleaseKey(*held, where);
    // F10 opens a menu, which a person closes before going on.
    const bool menuOpened = IsMenuOpen();
    if (menuOpened)
        PressKeyInMenu(Key::ESCAPE);
    return "key " + std::to_string(static_cast<int>(key)) + " in " + Quoted(window.title) +
           (menuOpened ? ", and Esc in its menu" : "");
}

std::string RandomUser::CloseWindow() {
    std::vector<WindowInfo> windows = Windows();
    // The main window rarely: that quits.
    const bool quit = OneIn(10);
    const std::string mainTitle = Trimmed(Title());
    // With quit only the main window stays in the list, without it only the others. A main window
    // that stands alone therefore mostly gives "no window to close".
    std::erase_if(windows, [&](const WindowInfo& window) {
        return !window.closeBox || (window.title == mainTitle) != quit;
    });
    if (windows.empty())
        return "no window to close";
    const WindowInfo& window = AnyOf(windows);
    Close(*window.window);
    return "close " + Quoted(window.title);
}

std::string RandomUser::ChangeMode() {
    std::vector<WindowInfo> selectors = Windows();
    std::erase_if(selectors,
                  [](const WindowInfo& window) { return std::ranges::count(kSelectors, window.title) == 0; });
    const std::vector<Reachable> buttons = Controls(ControlKind::BUTTON, selectors);
    if (buttons.empty())
        return "no mode to choose";
    const auto& [selector, button] = AnyOf(buttons);
    Click(button.id, *selector.window);
    return "choose a mode in " + Quoted(selector.title);
}

// By the captions of their buttons.
const std::vector<std::pair<std::string, MainMode>> kModeButtons{
    {"プレビュー", MODE_PREVIEW}, {"２Ｄモデル", MODE_2D_MODEL},  {"３Ｄモデル", MODE_3D_MODEL},
    {"エフェクト", MODE_EFFECT},  {"コリジョン", MODE_COLLISION}, {"ムービー", MODE_MOVIE},
    {"プログラム", MODE_PROGRAM}};

// The selector's buttons toggle when clicked, so the program's own mode says which is shown: choosing the
// shown mode again would start its document afresh.
bool RandomUser::ReturnToMode(const std::string& caption) {
    constexpr int kStaysAway = 10;
    const std::string_view selector = kSelectors.front();
    const auto entry = std::ranges::find(kModeButtons, caption, &std::pair<std::string, MainMode>::first);
    const std::string_view button = caption;
    // IsOpen comes before IsEnabled, which looks inside the selector, and OneIn comes last, so it
    // draws only when the click could go ahead. False tells the caller that nothing was clicked.
    if (entry == kModeButtons.end() || entry->second == Mode().main || !IsOpen(selector) ||
        !IsEnabled(button, selector) || OneIn(kStaysAway))
        return false;
    Click(button, selector);
    return true;
}

std::string RandomUser::WaitAWhile() {
    const int passes = 1 + Below(60);
    Pass(passes);
    return "wait " + std::to_string(passes);
}

std::string RandomUser::Act() {
    // A refusal counts for one act only; the boxes of the next start afresh.
    keepingWork_ = false;
    struct Kind {
        int weight;
        std::string (RandomUser::*act)();
    };
    // The weights add up to 100 and so read as percentages; a new kind changes the share of all
    // the others.
    static const std::vector<Kind> kKinds{
        {24, &RandomUser::ClickControl}, {8, &RandomUser::PickRows},     {10, &RandomUser::TypeText},
        {3, &RandomUser::PasteText},     {4, &RandomUser::SlideControl}, {14, &RandomUser::ChooseMenuItem},
        {14, &RandomUser::DragInArea},   {6, &RandomUser::PokeArea},     {10, &RandomUser::PressKeys},
        {2, &RandomUser::CloseWindow},   {2, &RandomUser::ChangeMode},   {3, &RandomUser::WaitAWhile},
    };
    int total = 0;
    for (const Kind& kind : kKinds)
        total += kind.weight;
    int pick = Below(total);
    // A pick of 30 is past ClickControl's 24, becomes 6 and falls under the 8 of PickRows.
    for (const Kind& kind : kKinds) {
        if (pick < kind.weight)
            return (this->*kind.act)();
        pick -= kind.weight;
    }
    return "";
}

void RandomUser::SaveAndCompare() {
    keepingWork_ = false;
    std::vector<std::vector<std::string>> items = EnabledMenuItems();
    // Keeps the items directly under the File menu whose caption names a QZ format.
    std::erase_if(items, [](const auto& path) {
        return path.size() != 2 || path[0] != "ファイル" || SavedExtension(path[1]).empty();
    });
    if (items.empty())
        return;
    const std::vector<std::string> path = AnyOf(items);
    const std::string extension = SavedExtension(path[1]);
    const Path file = folder.Root() / "saved" / ("check." + extension);
    std::filesystem::create_directories(file.parent_path());
    // Whatever exists after the menu choice must come from this save, not from an earlier one.
    std::filesystem::remove(file);
    saveTo_ = file;
    ChooseMenu(path);
    // If no dialog came up the path is still set, and some later dialog would get it.
    saveTo_.clear();
    // The save may have come to nothing, for instance through a cancelled box, which is no
    // failure.
    if (!std::filesystem::exists(file))
        return;
    const Bytes saved = *ReadFile(file);
    const std::optional<bool> equal = ReadsBackEqual(extension, saved);
    // An empty optional passes; only a definite false fails.
    EXPECT_NE(equal, std::optional(false)) << "the saved " << extension << " file does not read back equal";
}

}  // namespace qz
