/*
 * Loops the animated document's motion while editorPlaying is set, and remembers the frame that
 * showed before the start so that stopping can put it back.
 */
#include "shell/playback.h"

#include "render/frame_timer.h"
#include "shell/animated_document.h"
#include "shell/views.h"

namespace qz {
namespace {

struct PlaybackState {
    int frameBefore = 0;
};

}  // namespace

void StartPlayback() {
    VisitAnimatedDocument([](auto& document, int /*node*/) {
        // A start while already playing keeps the first stored frame: started at 12 and again at
        // 30, stopping still returns to 12.
        if (!std::exchange(Mode().editorPlaying, true))
            StateOf<PlaybackState>().frameBefore = document.playhead.frame;
        // Keeps the motion alone; the rest of the playhead goes back to its defaults.
        document.playhead = {.motion = document.playhead.motion};
    });
    // The loop may have slept since its last pass.
    ResetFrameTimer();
    RefreshModePanels();
}

void StopPlayback() {
    if (!std::exchange(Mode().editorPlaying, false))
        return;
    VisitAnimatedDocument(
        [](auto& document, int /*node*/) { document.playhead.frame = StateOf<PlaybackState>().frameBefore; });
    RefreshModePanels();
}

void TogglePlayback() {
    Mode().editorPlaying ? StopPlayback() : StartPlayback();
}

void TickPlayback(float frameTime) {
    if (!Mode().editorPlaying)
        return;
    VisitAnimatedDocument([frameTime](auto& document, int /*node*/) {
        AdvancePlayhead(document.playhead, CurrentMotion(document).length, frameTime);
    });
    RequestRedrawAll();
}

}  // namespace qz
