#pragma once

#include "resources/movie.h"
#include "shell/context.h"
#include "support/scenario/scenario.h"

// The movie editor, entered through the mode selector, and what its tests do with the timeline.
namespace qz {

using enum MovieItemControl;
using enum MovieTimelineControl;

constexpr const char* kTimeline = "キーフレーム";

class MovieMode : public Scenario {
protected:
    void SetUp() override {
        Scenario::SetUp();
        Click("ムービー", "編集モード");
        Rest();
    }

    void Add(const char* caption) {
        ChooseMenu({"アイテム", caption});
        Rest();
    }

    // Binds a file to the current item through the button of its dialog.
    void Bind(const char* button, const char* dialog, const Path& file) {
        boxes->AnswerPath(file);
        Click(button, dialog);
        Rest();
    }

    // A click on the timeline's row and frame.
    void Pick(int row, int frame) {
        ClickMouse(MouseButton::LEFT, {kMovieNamesX + frame * 10 / 4 + 1, 28 + row * 25 + 12}, kTimeline);
        Rest();
    }

    void SetRange(int start, int end) {
        Type(RANGE_START, std::to_string(start), kTimeline);
        Type(RANGE_END, std::to_string(end), kTimeline);
    }

    MoviePlayback& Playback() { return CurrentScene().moviePlayback; }
    MovieDocument& Movie() { return CurrentScene().movie; }

    static constexpr int kMovieNamesX = 230;
};

}  // namespace qz
