/*
 * Runs the movie's timeline dialog and the small dialog that picks the transform tool. Buttons,
 * scroll bar and mouse work on shared state: the current frame and play range in the scene's
 * playback, and the zoom, clipboard and mouse in the movie editor. Commands that move the frame or
 * edit keys change that state first and then refresh the movie dialogs; ShowTimeline, the
 * timeline's refresh step, copies the state into the controls. Edits to an item's keys are held
 * back while the movie plays. For playing, the range goes the other way, from the text fields to
 * PlayMovie.
 */
#include "stage/movie/movie_timeline.h"

#include "resources/movie.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/key_timeline_picture.h"
#include "shell/modes.h"
#include "shell/views.h"
#include "stage/movie/movie_dialogs.h"
#include "stage/movie/movie_editor.h"
#include "stage/movie/movie_keys.h"
#include "stage/movie/movie_playback.h"

namespace qz {
namespace {

using enum MovieTimelineControl;

// Zoom gets here from 1 in six doublings and then stays.
constexpr int kMostZoom = 64;

// A live reference: an assignment takes effect at once and is not clamped. Code that writes
// through it must already hold a frame within the movie; SetFrame is for frames that may lie
// outside.
int& Frame() {
    return CurrentScene().moviePlayback.frame;
}

MovieDocument& Movie() {
    return CurrentScene().movie;
}

// Callers may pass a frame just outside the movie, such as -1 from a step back at frame 0, and
// leave the limits to the clamp.
void SetFrame(int frame) {
    Frame() = ClampMovieFrame(Movie(), frame);
    RefreshMovieDialogs();
}

// While it plays, the keys stay as they are.
void EditCurrentItem(const auto& edit) {
    MovieItem* item = CurrentMovieItem();
    if (item && !IsMoviePlaying())
        edit(*item);
    // Runs even when nothing was edited, so the key commands built on this need no refresh of
    // their own.
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void ShowTimeline(ui::Dialog& dialog) {
    const MoviePlayback& playback = CurrentScene().moviePlayback;
    dialog.SetText(FRAME, Format(kMovieFrame, playback.frame));
    // The length itself is a valid position, one that the button for the last frame also goes to.
    dialog.SetRange(SCROLL, 0, ClampMovieLength(Movie().length));
    dialog.SetValue(SCROLL, playback.frame);
    // What the user types stays until the movie's own values change.
    const std::array shown{playback.rangeStart, playback.rangeEnd, Movie().length};
    // The exchange stores the new values and hands back the old, so the fields are written once
    // per change. A range end typed as 50 survives stepping through the frames, since the frame is
    // not among the three values, but a new length rewrites all three fields.
    if (std::exchange(MovieEditor().shownRange, shown) != shown) {
        dialog.SetText(RANGE_START, std::to_string(playback.rangeStart));
        dialog.SetText(RANGE_END, std::to_string(playback.rangeEnd));
        dialog.SetText(LENGTH, std::to_string(Movie().length));
    }
    dialog.SetChecked(LOOP, MovieEditor().loopChecked);
    dialog.SetChecked(CHAIN, playback.chain);
}

// A length that the tables can't hold, or none, is brought within them.
void ApplyLength(ui::Dialog& dialog) {
    // Text that is no number counts as 1 before the clamp.
    const int length = ClampMovieLength(ReadWholeNumber(dialog.Text(LENGTH)).value_or(1));
    MoviePlayback& playback = CurrentScene().moviePlayback;
    // A new length resets the range's end and keeps its start below that. With a length of 100 and
    // a range of 40 to 100, applying 30 gives 29 to 30. Applying the same length again leaves the
    // range alone.
    if (length != Movie().length) {
        Movie().length = length;
        playback.rangeEnd = length;
        playback.rangeStart = std::min(playback.rangeStart, length - 1);
    }
    // Setting the frame to itself pulls it back if the movie now ends before it, and refreshes the
    // dialogs.
    SetFrame(Frame());
}

// Takes the range as typed, without it having been applied first. A field that holds no number
// makes this do nothing.
void Play(ui::Dialog&) {
    if (const std::optional<PlayRange> range = ReadTimelineRange())
        PlayMovie(range->start, range->end, MovieEditor().loopChecked);
}

// The frame and the item under the cursor become the current ones.
void PickTimelinePoint(Point cursor) {
    const TimelineView& view = MovieEditor().view;
    // Left of the origin, where no frames are drawn, counts as frame 0. This writes past SetFrame,
    // hence its own clamp.
    Frame() = cursor.x > view.origin ? std::clamp(view.FrameAt(cursor.x), 0, Movie().length) : 0;
    const int belowHeader = cursor.y - view.scroll.y - kMovieTimelineGeometry.headerHeight;
    // The check for a negative offset is needed because integer division rounds towards zero: with
    // rows 16 high, a cursor 5 above the first row gives -5 / 16 = 0 and would pick that row. A
    // point below the last item changes the frame but keeps the current item.
    if (const int row = belowHeader / kMovieTimelineGeometry.rowHeight;
        belowHeader >= 0 && IsIndexOf(row, Movie().items))
        Context().layer = row;
    RefreshMovieDialogs();
}

// The current frame follows the key to where it lands, so the next move of the same drag finds the
// key there again. Without a target, the frame stays. HandleMove refreshes afterwards.
void DragCurrentKey(int dx) {
    MovieItem* item = CurrentMovieItem();
    if (!item || IsMoviePlaying())
        return;
    const int step = MovieEditor().view.KeyDragStep(dx);
    if (const std::optional<int> target = DragMovieKey(*item, Frame(), step, MovieEditor().clipboard))
        Frame() = *target;
}

void HandleMove() {
    MovieEditorState& editor = MovieEditor();
    const MouseState& mouse = editor.timelineMouse;
    if (mouse.LeftAlone())
        PickTimelinePoint(mouse.cursor);
    else if (mouse.middle && !mouse.left && !mouse.right)
        DragCurrentKey(mouse.delta.x);
    else if (mouse.RightAlone())
        editor.view.Pan(mouse.delta);
    // Needed after each of the drags, as DragCurrentKey and the pan don't refresh anything
    // themselves.
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void HandleMouse(const ui::MouseEvent& event) {
    MovieEditorState& editor = MovieEditor();
    // Comes first, because the branches below read the cursor and the delta that it updates.
    TrackMouse(event, editor.timelineMouse);
    const bool left = event.button == ui::MouseButton::LEFT;
    // A double click picks no point itself: the key goes to the frame and item that are already
    // current, as left by an earlier press.
    if (event.action == ui::MouseAction::MOVE && editor.timelineMouse.delta != Point{})
        HandleMove();
    else if (event.action == ui::MouseAction::DOUBLE_CLICK && left)
        CreateCurrentMovieKey();
    else if (event.action == ui::MouseAction::PRESS && left)
        PickTimelinePoint(editor.timelineMouse.cursor);
    else if (event.action == ui::MouseAction::RELEASE && left)
        ShowMovieItemDialog();
}

void Scroll(ui::Dialog& dialog) {
    SetFrame(dialog.Value(SCROLL));
}

void Zoom(bool out) {
    int& zoom = MovieEditor().view.zoom;
    // Zooming out raises the number. Halving 1 gives 0, which the lower limit turns back into 1.
    // No control shows the zoom, so repainting the canvas is enough.
    zoom = out ? std::min(zoom * 2, kMostZoom) : std::max(zoom / 2, 1);
    MovieEditor().timeline.RequestRepaint();
}

// Takes a plain function pointer, so the lambdas given to it can't capture. The current frame is
// read when the command runs, not when the table is built.
ui::DialogAction FrameCommand(int (*next)(int)) {
    return [next](ui::Dialog&) { SetFrame(next(Frame())); };
}

// Without a current item the frame is returned unchanged, so the button stays where it is.
int NeighbourKey(int frame, bool after) {
    const MovieItem* item = CurrentMovieItem();
    if (!item)
        return frame;
    return after ? FindNextMovieKeyFrame(*item, frame) : FindPrevMovieKeyFrame(*item, frame);
}

// At a frame without a key the clipboard keeps what it had.
void CopyMovieKey() {
    if (const MovieKey* key = CurrentMovieKeyRecord())
        MovieEditor().clipboard = *key;
}

// The key at frame 0 stays, and so is only copied.
void CutMovieKey() {
    // Must come before the deletion, which takes away the key to be copied. While the movie plays,
    // the copy is still made but the key stays.
    CopyMovieKey();
    EditCurrentItem([](MovieItem& item) { DeleteMovieKey(item, Frame()); });
}

void ShowTool(ui::Dialog& dialog) {
    const TransformTool tool = Tools().transform;
    dialog.SetChecked(MovieToolControl::MOVE, tool == TransformTool::MOVE);
    dialog.SetChecked(MovieToolControl::ROTATE, tool == TransformTool::ROTATE);
    dialog.SetChecked(MovieToolControl::SCALE, tool == TransformTool::SCALE);
    const MovieItem* item = CurrentMovieItem();
    // The item's index also serves as its index among the models. For an item with no model there,
    // the two curve buttons keep their last text.
    if (item && RecordIn(CurrentScene().polyModels, CurrentMovieItemIndex())) {
        dialog.SetText(MovieToolControl::MOVE_CURVE, item->curves.move ? kMoveCurve : kMoveLine);
        dialog.SetText(MovieToolControl::ROTATION_CURVE,
                       item->curves.rotation ? kRotationCurve : kRotationLine);
    }
}

// ShowTool sets all three marks anew, so the previous tool's mark goes out. Activating the main
// window then takes the focus from this small dialog.
ui::DialogAction Choosing(TransformTool tool) {
    return [tool](ui::Dialog& dialog) {
        Tools().transform = tool;
        ShowTool(dialog);
        MainWindow().Activate();
    };
}

}  // namespace

void CreateCurrentMovieKey() {
    EditCurrentItem([](MovieItem& item) {
        if (CreateMovieKey(item, Frame()) == KeyEdit::FULL)
            ShowEditorMessage(kItemKeysAreFull);
    });
}

// The clipboard belongs to the editor and not to an item, so a key copied from one item can be
// pasted into another.
void PasteCurrentMovieKey() {
    EditCurrentItem([](MovieItem& item) {
        if (PasteMovieKey(item, Frame(), MovieEditor().clipboard) == KeyEdit::FULL)
            ShowEditorMessage(kItemKeysAreFull);
    });
}

// With the timeline open, its typed text wins over the stored range, which serves only when there
// is no dialog. The stored range is not changed here.
std::optional<PlayRange> ReadTimelineRange() {
    const MoviePlayback& playback = CurrentScene().moviePlayback;
    std::optional<int> start = playback.rangeStart;
    std::optional<int> end = playback.rangeEnd;
    if (const ui::Dialog* dialog = MovieEditor().timeline.Get()) {
        start = ReadWholeNumber(dialog->Text(RANGE_START));
        end = ReadWholeNumber(dialog->Text(RANGE_END));
    }
    if (!start || !end)
        return std::nullopt;
    return ClampPlayRange(Movie(), *start, *end);
}

void OpenMovieTimeline() {
    // Values that no real range has, so that the first refresh sees a difference and fills the new
    // dialog's fields.
    MovieEditor().shownRange = {-1, -1, -1};
    // The commands keep a reference to the flag bound when the table is built, so the flag must
    // outlive the dialog and stay in place. The flag is what counts: the refresh sets the check
    // mark from it.
    const auto toggle = [](bool& flag) {
        return [&flag](ui::Dialog& dialog) {
            flag = !flag;
            dialog.RequestRefresh();
        };
    };
    ui::DialogProcedure procedure{
        .refresh = ShowTimeline,
        .commands =
            {
                {SCROLL, Scroll},
                {FIRST, [](ui::Dialog&) { SetFrame(0); }},
                {PREVIOUS_KEY, FrameCommand([](int frame) { return NeighbourKey(frame, false); })},
                {PREVIOUS, FrameCommand([](int frame) { return frame - 1; })},
                {NEXT, FrameCommand([](int frame) { return frame + 1; })},
                {NEXT_KEY, FrameCommand([](int frame) { return NeighbourKey(frame, true); })},
                // The end of the movie, where the scroll bar ends.
                {LAST, [](ui::Dialog&) { SetFrame(Movie().length); }},
                {ZOOM_OUT, [](ui::Dialog&) { Zoom(true); }},
                {ZOOM_IN, [](ui::Dialog&) { Zoom(false); }},
                {CREATE_KEY, [](ui::Dialog&) { CreateCurrentMovieKey(); }},
                {DELETE_KEY,
                 [](ui::Dialog&) {
                     EditCurrentItem([](MovieItem& item) { DeleteMovieKey(item, Frame()); });
                 }},
                {COPY, [](ui::Dialog&) { CopyMovieKey(); }},
                {CUT, [](ui::Dialog&) { CutMovieKey(); }},
                {PASTE, [](ui::Dialog&) { PasteCurrentMovieKey(); }},
                {APPLY_LENGTH, ApplyLength},
                {PLAY, Play},
                {STOP, [](ui::Dialog&) { StopMovie(); }},
                {LOOP, toggle(MovieEditor().loopChecked)},
                {CHAIN, toggle(CurrentScene().moviePlayback.chain)},
            },
        .canvas = {.mouse = HandleMouse, .wheel = RouteWheel},
    };
    MovieEditor().timeline.Open(kMovieTimelineDialog, std::move(procedure),
                                Docked{Corner::BOTTOM_LEFT, {}, {1024, 312}}, [](PanelPainter& painter) {
                                    // Reads the state at each paint, so a repaint request is all
                                    // that a change of view needs.
                                    PaintMovieKeyTimeline(painter, MovieEditor().view, Movie(),
                                                          CurrentScene().moviePlayback,
                                                          CurrentMovieItemIndex());
                                });
}

void OpenMovieToolDialog() {
    MovieEditor().tool.Open(kMovieToolDialog,
                            {.refresh = ShowTool,
                             .commands = {{MovieToolControl::MOVE, Choosing(TransformTool::MOVE)},
                                          {MovieToolControl::ROTATE, Choosing(TransformTool::ROTATE)},
                                          {MovieToolControl::SCALE, Choosing(TransformTool::SCALE)}}},
                            kSubModeSelectorPlace);
}

}  // namespace qz
