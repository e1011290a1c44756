#pragma once

#include <array>
#include <string>

#include "model/movie.h"
#include "resources/messages.h"
#include "shell/input_state.h"
#include "shell/timeline_view.h"
#include "shell/tool_dialog.h"
#include "shell/view_table.h"

// What the movie editor's dialogs share. The current item is the context's layer.
namespace qz {

inline constexpr int kMovieNamesWidth = 230;

struct MovieRenderSettings {
    std::string name{kDefaultRenderName};
    int rangeStart = 0;
    int rangeEnd = 300;
    int drawInterval = 12;
};

struct MovieEditorState {
    ToolDialog tool;
    ToolDialog timeline;
    ToolDialog render;
    std::array<ToolDialog, 10> itemDialogs;  // By kind; the BGM has none.
    TimelineView view{.origin = kMovieNamesWidth};
    MouseState timelineMouse;
    MovieKey clipboard;
    int soundSlot = 0;
    int messageSlot = 0;
    int savedFrame = 0;                         // Shown again when playback stops.
    int shownFrame = -1;                        // The frame that the views were last asked to show.
    std::array<int, 3> shownRange{-1, -1, -1};  // The play range and the length in the timeline's fields.
    bool loopChecked = true;
    bool recording = false;
    bool freshStart = false;  // Playback shows its first frame before it moves on.
    // These last as long as the program.
    MovieRenderSettings renderSettings;
    ViewSet views;  // Those that the movie showed when it was left.
};

MovieEditorState& MovieEditor();

// Null when the movie lacks it.
MovieItem* CurrentMovieItem();
int CurrentMovieItemIndex();
// The key at the current frame, or null.
MovieKey* CurrentMovieKeyAtFrame();
// The key that holds the current frame, or null without keys.
MovieKey* CurrentMovieKeyRecord();

// Brings the current item and frame within the movie, and asks every movie dialog to show it anew.
void RefreshMovieDialogs();

void ShowEditorMessage(std::string_view text);

}  // namespace qz
