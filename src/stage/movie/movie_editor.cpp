/*
 * Gives the movie dialogs their shared state and finds the current item and key. The item is the
 * context's layer and the frame is the scene's playback frame, so the lookups follow whatever last
 * moved either one. RefreshMovieDialogs brings both back within the movie.
 */
#include "stage/movie/movie_editor.h"

#include "shell/context.h"
#include "shell/message_boxes.h"
#include "stage/movie/movie_dialogs.h"
#include "stage/movie/movie_items.h"
#include "stage/movie/movie_keys.h"

namespace qz {

MovieEditorState& MovieEditor() {
    return StateOf<MovieEditorState>();
}

int CurrentMovieItemIndex() {
    return Context().layer;
}

MovieItem* CurrentMovieItem() {
    std::vector<MovieItem>& items = CurrentScene().movie.items;
    return IsIndexOf(Context().layer, items) ? &items[Context().layer] : nullptr;
}

MovieKey* CurrentMovieKeyAtFrame() {
    MovieItem* item = CurrentMovieItem();
    return item ? MovieKeyAt(*item, CurrentScene().moviePlayback.frame) : nullptr;
}

MovieKey* CurrentMovieKeyRecord() {
    MovieItem* item = CurrentMovieItem();
    if (!item || item->keys.empty())
        return nullptr;
    // CurrentMovieKey never goes below 0, which is a valid index only because an empty key list
    // has returned above.
    return &item->keys[CurrentMovieKey(*item, CurrentScene().moviePlayback.frame)];
}

void RefreshMovieDialogs() {
    Scene& scene = CurrentScene();
    // The item is settled before ShowMovieItemDialog, which picks a dialog by its kind.
    Context().layer = KeepCurrentItem(scene.movie, Context().layer);
    scene.moviePlayback.frame = ClampMovieFrame(scene.movie, scene.moviePlayback.frame);
    MovieEditorState& editor = MovieEditor();
    for (ToolDialog* dialog : {&editor.tool, &editor.timeline, &editor.render})
        dialog->RequestRefresh();
    for (ToolDialog& dialog : editor.itemDialogs)
        dialog.RequestRefresh();
    editor.timeline.RequestRepaint();
    ShowMovieItemDialog();
}

void ShowEditorMessage(std::string_view text) {
    ShowMessage(text);
}

}  // namespace qz
