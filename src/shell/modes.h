#pragma once

#include <cstdlib>

#include "platform/ui/id.h"
#include "platform/ui/input.h"
#include "shell/module_state.h"

namespace qz {

enum class MainMode {
    MODE_PREVIEW,
    MODE_2D_MODEL,
    MODE_3D_MODEL,
    MODE_EFFECT,
    MODE_COLLISION,
    MODE_MOVIE,
    MODE_PROGRAM,
};
using enum MainMode;

enum class SubMode {
    SUBMODE_NONE,
    SUBMODE_2D_OBJECT,
    SUBMODE_2D_MODELING,
    SUBMODE_2D_TEXTURE,
    SUBMODE_2D_BONE,
    SUBMODE_2D_WEIGHT,
    SUBMODE_2D_MOTION,
    SUBMODE_3D_OBJECT,
    SUBMODE_3D_MODELING,
    SUBMODE_3D_TEXTURE,
    SUBMODE_3D_BONE,
    SUBMODE_3D_WEIGHT,
    SUBMODE_3D_MOTION,
};
using enum SubMode;

struct ModeState {
    MainMode main = MODE_PREVIEW;
    SubMode sub = SUBMODE_NONE;  // Outside the two editors there is none.
    bool editorPlaying = false;  // An editor is playing a motion; the movie has a state of its own.
};

inline ModeState& Mode() {
    return StateOf<ModeState>();
}

// The modes that show their content on a screen of 640 x 480 in the middle of the main view.
constexpr bool UsesLogicalScreen(MainMode mode) {
    return mode == MODE_2D_MODEL || mode == MODE_EFFECT || mode == MODE_MOVIE || mode == MODE_PROGRAM;
}

constexpr bool EditsBoneModel2D(SubMode sub) {
    return sub >= SUBMODE_2D_MODELING && sub <= SUBMODE_2D_MOTION;
}

constexpr bool EditsPolyModel(SubMode sub) {
    return sub >= SUBMODE_3D_MODELING && sub <= SUBMODE_3D_MOTION;
}

// The sub-modes that show the groups of the model.
constexpr bool EditsGroups(SubMode sub) {
    return sub == SUBMODE_2D_MODELING || sub == SUBMODE_2D_TEXTURE || sub == SUBMODE_2D_WEIGHT ||
           sub == SUBMODE_3D_MODELING || sub == SUBMODE_3D_TEXTURE || sub == SUBMODE_3D_WEIGHT;
}

// The sub-modes that work on a model as it is built, not as it moves.
constexpr bool EditsRestPose(SubMode sub) {
    return (EditsBoneModel2D(sub) || EditsPolyModel(sub)) && sub != SUBMODE_2D_MOTION &&
           sub != SUBMODE_3D_MOTION;
}

inline void DoNothing() {}

template <typename Event>
void IgnoreInputEvent(Event /*event*/) {}

// What a mode or a sub-mode does. The mouse hooks find the position in Mouse().
struct EditorModeController {
    using Hook = void (*)();

    Hook enter = DoNothing;  // Also called, without `leave`, when the mode is chosen again.
    // Asked before a mode is chosen or the program quits. False when the user wants to keep unsaved work.
    bool (*mayLeave)() = [] { return true; };
    Hook leave = DoNothing;
    Hook frame = DoNothing;
    Hook drawScene = DoNothing;    // After the 3D world.
    Hook drawOverlay = DoNothing;  // After the 2D content.

    Hook leftDown = DoNothing;
    Hook leftUp = DoNothing;
    Hook middleDown = DoNothing;
    Hook middleUp = DoNothing;
    Hook rightDown = DoNothing;
    Hook rightUp = DoNothing;
    Hook doubleClick = DoNothing;
    Hook mouseMove = DoNothing;
    void (*wheel)(bool forward) = IgnoreInputEvent;  // One notch; forward is away from the user.
    void (*keyDown)(ui::Key) = IgnoreInputEvent;
    void (*keyUp)(ui::Key) = IgnoreInputEvent;
    void (*command)(ui::Id) = IgnoreInputEvent;  // A menu command that is not the shell's.
};

// The shell's only way up to the rooms above it. The application fills it at start-up.
struct ShellHooks {
    EditorModeController (*currentMode)() = nullptr;
    void (*mouse)(const ui::MouseEvent&) = nullptr;
    void (*key)(const ui::KeyEvent&) = nullptr;
    void (*command)(ui::Id) = nullptr;
    void (*quit)() = nullptr;
};

inline ShellHooks& Hooks() {
    return StateOf<ShellHooks>();
}

inline EditorModeController CurrentMode() {
    return Hooks().currentMode();
}

inline void RouteWheel(int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch)
        CurrentMode().wheel(notches > 0);
}

}  // namespace qz
