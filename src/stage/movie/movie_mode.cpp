/*
 * Runs the movie editing mode through the table kMovieMode at the end, whose handlers the mode
 * machinery calls. Entering starts a new movie and opens the dialogs; leaving resets the editor's
 * state but for the render settings and the set of views. In between, the frame handler either
 * advances playback or applies the keys at the current frame. A mouse press makes a key at that
 * frame, and the drag then changes that key's channels. Handlers that edit keys or items do
 * nothing during playback, and end by refreshing the dialogs and asking for a redraw.
 */
#include "stage/movie/movie_mode.h"

#include "model/movie_timeline.h"
#include "render/camera.h"
#include "render/primitives.h"
#include "render/screen_text.h"
#include "resources/messages.h"
#include "resources/movie.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/input_state.h"
#include "shell/kept_documents.h"
#include "shell/settings.h"
#include "shell/slots.h"
#include "shell/views.h"
#include "stage/movie/movie_dialogs.h"
#include "stage/movie/movie_editor.h"
#include "stage/movie/movie_items.h"
#include "stage/movie/movie_keys.h"
#include "stage/movie/movie_playback.h"
#include "stage/movie/movie_timeline.h"

namespace qz {
namespace {

constexpr Point kWarningPosition{10, -32};
constexpr Vec2 kMoviePan{-160.0f, -180.0f};
constexpr Rgba kCameraLine{255, 255, 0};
constexpr Rgba kCameraSign{255, 0, 0};

MovieDocument& Movie() {
    return CurrentScene().movie;
}

// Render settings last as long as the program.
void ResetMovieEditor() {
    MovieEditorState& editor = MovieEditor();
    // The stop runs on the old movie: it reads that movie's BGM flag and puts its saved frame
    // back, so it has to come before the new one starts.
    if (IsMoviePlaying())
        StopMovie();
    StartNewMovie();
    Tools().transform = TransformTool::MOVE;
    editor.view = {.origin = kMovieNamesWidth};
    editor.clipboard = {};
    RefreshMovieDialogs();
}

void EnterMovieMode() {
    MainWindow().SetMenu(kMovieMenu);
    Context().layer = 0;
    ResetMovieEditor();
    OpenMovieToolDialog();
    OpenMovieTimeline();
    // The loop comes before the main view's own pan is set, so it cannot clear it.
    for (View& view : Views().views)
        view.pan = {};
    MainView().pan = {kMoviePan.x, kMoviePan.y, 0.0f};
    // ResetMovieEditor has refreshed already, but before the tool dialog and the timeline were
    // opened.
    RefreshMovieDialogs();
    // After the dialogs, which they make room for. The editors' views stay with the editors: the stage would
    // be hidden behind them.
    CreateViewWindows(MovieEditor().views);
}

// The mode machinery closes the views; the movie notes which to open again.
void LeaveMovieMode() {
    if (IsMoviePlaying())
        StopMovie();
    EmptyScene();
    MovieEditorState& editor = MovieEditor();
    // Both are copied out before the assignment below wipes the whole state. The wipe also sets
    // the shown frame to -1, so the first pass after the next entry counts as a change and
    // refreshes the timeline.
    const MovieRenderSettings settings = editor.renderSettings;
    const ViewSet views = ViewsWithWindows();
    editor = {};
    editor.renderSettings = settings;
    editor.views = views;
}

// Takes just the camera from the cues. The sounds among them are left to ApplyAndCue, so moving
// through a stopped movie is silent.
void PlaceCamera() {
    if (const std::optional<MovieCues::Camera> camera = ApplyMovieKeys(CurrentScene()).camera) {
        SetCameraEye(camera->eye);
        SetCameraTarget(camera->target);
    }
}

// Whatever moved the frame, the timeline's buttons, its strip, its scroll bar or the wheel, every view shows
// the new one.
void UpdateMovieFrame() {
    if (IsMoviePlaying())
        TickEditorMoviePlayback();
    else
        PlaceCamera();
    // Read after the tick, which may have moved it.
    const int frame = CurrentScene().moviePlayback.frame;
    // Stores the new frame and compares the old one in a single step. Going from 12 to 13 asks for
    // one refresh; the next pass compares 13 with 13 and asks for none.
    if (std::exchange(MovieEditor().shownFrame, frame) != frame) {
        MovieEditor().timeline.RequestRefresh();
        RequestRedrawAll();
    }
}

// A flat view draws the stage by its own mapping; a perspective one through the movie's camera.
void DrawStageLine(Vec3 from, Vec3 to, Rgba color) {
    const View& view = DrawnView();
    if (IsOrthographic(view.layout.projection))
        DrawScreenLine(OrthoToScreen(view, from), OrthoToScreen(view, to), color);
    else
        DrawLine3D(from, to, color);
}

// Two squares round the point: one upright, facing along z, and one lying flat.
void DrawCameraSign(Vec3 at) {
    constexpr float kHalf = 1.5f;
    constexpr Vec2 kCorners[] = {{-kHalf, -kHalf}, {kHalf, -kHalf}, {kHalf, kHalf}, {-kHalf, kHalf}};
    for (const bool upright : {true, false}) {
        for (int side = 0; side < 4; ++side) {
            const Vec2 from = kCorners[side];
            // The remainder closes the square: side 3 joins corner 3 to corner 0.
            const Vec2 to = kCorners[(side + 1) % 4];
            const auto place = [&](Vec2 corner) {
                return at + (upright ? Vec3{corner.x, corner.y, 0.0f} : Vec3{corner.x, 0.0f, corner.y});
            };
            DrawStageLine(place(from), place(to), kCameraSign);
        }
    }
}

// Ten dots along each span between keys, at tenths of the way, however few frames the span has.
void DrawItemPath(const MovieItem& item) {
    constexpr int kDotsPerSpan = 10;
    // A list of n keys has n - 1 spans, so an item with one key or none draws nothing.
    for (int key = 0; key + 1 < CountOf(item.keys); ++key) {
        for (int dot = 0; dot < kDotsPerSpan; ++dot) {
            // Runs from 0.0 to 0.9; the key that ends a span is drawn as the first dot of the
            // next. Between keys at frames 0 and 30, dot 3 lies at 0.3, nine frames in.
            const float fraction = static_cast<float>(dot) / kDotsPerSpan;
            const Vec3 at = InterpolateMovieItem(item, KeyPosition{key, fraction}).position;
            // A dot is a very short line, since lines are what DrawStageLine can map into both
            // kinds of view.
            DrawStageLine(at, at + Vec3{0.1f, 0.1f, 0.0f}, kWhite);
        }
    }
}

// In the views that look at the stage: where the camera is and looks, and the current item's way.
void DrawMovieScene() {
    if (Views().drawn == kMainView)
        return;
    const int frame = CurrentScene().moviePlayback.frame;
    // The movie may hold fewer than two items. The line of sight belongs to item 1, while the loop
    // below puts a sign at every item of the camera kind.
    if (IsIndexOf(1, Movie().items)) {
        const MovieChannels camera = InterpolateMovieItem(Movie().items[1], frame);
        DrawStageLine(camera.position, camera.cameraTarget, kCameraLine);
    }
    for (const MovieItem& item : Movie().items) {
        if (item.kind == MOVIE_ITEM_CAMERA)
            DrawCameraSign(InterpolateMovieItem(item, frame).position);
    }
    if (const MovieItem* item = CurrentMovieItem())
        DrawItemPath(*item);
}

void DrawMovieOverlay() {
    if (!Options().vsync)
        QueueScreenText(kWarningPosition, kTimingNeedsVsync);
}

// Applies a change to the current item's key that lies exactly at the current frame. An earlier
// key that merely holds the frame is left alone, so without a key made by the press the drag has
// no effect.
void EditKeyAtFrame(const auto& edit) {
    MovieKey* key = CurrentMovieKeyAtFrame();
    if (!key || IsMoviePlaying())
        return;
    edit(key->value);
    RefreshMovieDialogs();
    RequestRedrawAll();
}

// Along the two axes that run right and up in the view, for a drag of `dx`, `dy` pixels.
void MoveInView(Vec3& value, ViewProjection projection, Point delta, float step) {
    const float right = static_cast<float>(delta.x) * step;
    // Screen y grows downwards, hence the sign: a drag of -10 pixels with a step of 0.05 moves the
    // value up by 0.5.
    const float up = -static_cast<float>(delta.y) * step;
    if (projection == PROJ_TOP) {
        value.x += right;
        value.z += up;
    } else if (projection == PROJ_SIDE) {
        value.y += up;
        value.z += right;
    } else {
        value.x += right;
        value.y += up;
    }
}

// Chooses the channels to change by the item's kind, the transform tool and the active view's
// projection. A combination without a branch, such as a 3D model with the rotate tool, leaves the
// key as it was.
void DragKey(MovieItemKind kind, Point delta) {
    constexpr float kPolyModelMove = 0.05f;
    constexpr float kPolyModelScale = 0.005f;
    constexpr float kCameraMove = 0.1f;
    const TransformTool tool = Tools().transform;
    const ViewProjection projection = ActiveView().layout.projection;
    const float dx = static_cast<float>(delta.x);
    const float dy = static_cast<float>(delta.y);
    EditKeyAtFrame([&](MovieChannels& value) {
        const bool flat = kind == MOVIE_ITEM_IMAGE || kind == MOVIE_ITEM_QZA || kind == MOVIE_ITEM_QZB;
        if (flat && tool == TransformTool::MOVE) {
            // One pixel is one unit, and y is not negated as in MoveInView, so these items follow
            // the pointer in coordinates that grow downwards.
            value.position += Vec3{dx, dy, 0.0f};
        } else if (kind == MOVIE_ITEM_IMAGE && tool == TransformTool::ROTATE) {
            value.rotation.z += dx * 0.2f;
        } else if (kind == MOVIE_ITEM_IMAGE && tool == TransformTool::SCALE) {
            value.scale.x += dx * 0.0075f;
            // Subtracted so that dragging up enlarges: 100 pixels up add 0.75 to the vertical
            // scale.
            value.scale.y -= dy * 0.0075f;
        } else if (kind == MOVIE_ITEM_QZP && tool == TransformTool::MOVE) {
            // A perspective view has no fixed pair of axes, so the drag is read as in the front
            // view, along x and y.
            MoveInView(value.position, projection == PROJ_PERSPECTIVE ? PROJ_FRONT : projection, delta,
                       kPolyModelMove);
        } else if (kind == MOVIE_ITEM_QZP && tool == TransformTool::SCALE) {
            // In perspective the scale is multiplied, which keeps the proportions of the axes: 40
            // pixels right and 40 up give a factor of 1.2. A flat view instead adds to the two
            // axes that it shows.
            if (projection == PROJ_PERSPECTIVE)
                value.scale = value.scale * (1.0f + (dx - dy) * 0.0025f);
            else
                MoveInView(value.scale, projection, delta, kPolyModelScale);
        } else if (kind == MOVIE_ITEM_CAMERA) {
            // The transform tool plays no part for a camera. In perspective the drag is read as in
            // the top view, so the camera keeps its height.
            MoveInView(value.position, projection == PROJ_PERSPECTIVE ? PROJ_TOP : projection, delta,
                       kCameraMove);
        }
    });
}

// The right button turns the last camera.
void DragCameraTarget(Point delta) {
    constexpr float kCameraMove = 0.1f;
    MovieItem* camera = nullptr;
    // There is no break, so the last camera in the list wins, whichever item is current. Its own
    // key must lie at the current frame, or the drag does nothing.
    for (MovieItem& item : Movie().items) {
        if (item.kind == MOVIE_ITEM_CAMERA)
            camera = &item;
    }
    MovieKey* key = camera ? MovieKeyAt(*camera, CurrentScene().moviePlayback.frame) : nullptr;
    if (!key || IsMoviePlaying())
        return;
    const ViewProjection projection = ActiveView().layout.projection;
    MoveInView(key->value.cameraTarget, projection == PROJ_PERSPECTIVE ? PROJ_TOP : projection, delta,
               kCameraMove);
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void HandleMovieMouseMove() {
    const MouseState& mouse = Mouse();
    const MovieItem* item = CurrentMovieItem();
    if (mouse.LeftAlone() && item)
        DragKey(item->kind, mouse.delta);
    else if (mouse.RightAlone())
        DragCameraTarget(mouse.delta);
}

void HandleMovieKeyDown(ui::Key key) {
    const auto tool = key == ui::Key::T   ? std::optional(TransformTool::MOVE)
                      : key == ui::Key::R ? std::optional(TransformTool::ROTATE)
                      : key == ui::Key::G ? std::optional(TransformTool::SCALE)
                                          : std::nullopt;
    if (tool) {
        Tools().transform = *tool;
        MovieEditor().tool.RequestRefresh();
    }
}

void HandleMovieWheel(bool forward) {
    const MovieItem* item = CurrentMovieItem();
    if (!item || IsMoviePlaying())
        return;
    // A reference into the scene, so the assignment below moves the movie itself.
    int& frame = CurrentScene().moviePlayback.frame;
    // Forward goes back in time. With keys at 0, 30 and 60, frame 45 goes to 30 or to 60; beyond
    // the last key the frame stays put.
    frame = forward ? FindPrevMovieKeyFrame(*item, frame) : FindNextMovieKeyFrame(*item, frame);
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void AddItem(MovieItemKind kind) {
    if (IsMoviePlaying())
        return;
    const std::variant<int, AddRefusal> added = AddMovieItem(Movie(), kind);
    if (const AddRefusal* refusal = std::get_if<AddRefusal>(&added)) {
        ShowEditorMessage(*refusal == AddRefusal::MOVIE_IS_FULL ? kMovieIsFull : kNoObject2DSlot);
        return;
    }
    const int index = std::get<int>(added);
    // The slot has the same number as the item, so the two must be created with one index. Images,
    // sounds and messages get no slot here.
    if (kind == MOVIE_ITEM_QZA)
        CreateObject2DSlot(index).shown = true;
    else if (kind == MOVIE_ITEM_QZB)
        CreateBoneModel2DSlot(index);
    else if (kind == MOVIE_ITEM_QZP)
        CreatePolyModelSlot(index);
    Context().layer = index;
    RefreshMovieDialogs();
    RequestRedrawAll();
}

// A 3D model item starts again, without its model.
void ClearMovieQzpItem() {
    MovieItem* item = CurrentMovieItem();
    if (!item || item->kind != MOVIE_ITEM_QZP || IsMoviePlaying())
        return;
    *item = NewMovieItem(MOVIE_ITEM_QZP);
    // The item is replaced in place and keeps its index, so the slot to create anew is the one
    // with that same number. The item's keys are gone too, down to a single one.
    CreatePolyModelSlot(CurrentMovieItemIndex());
    RefreshMovieDialogs();
    RequestRedrawAll();
}

void HandleMovieMenuCommand(ui::Id command) {
    using enum MovieCommand;
    const std::optional<MovieCommand> chosen = command.As<MovieCommand>();
    if (!chosen)
        return;
    switch (*chosen) {
    case NEW_MOVIE:
        // A refusal leaves the current movie untouched, still playing if it was.
        if (MayReplaceDocument(KeptDocument::MOVIE, Replacement::NEW))
            ResetMovieEditor();
        break;
    case ADD_IMAGE:
        AddItem(MOVIE_ITEM_IMAGE);
        break;
    case ADD_QZA:
        AddItem(MOVIE_ITEM_QZA);
        break;
    case ADD_QZB:
        AddItem(MOVIE_ITEM_QZB);
        break;
    case ADD_QZP:
        AddItem(MOVIE_ITEM_QZP);
        break;
    case ADD_SOUND:
        AddItem(MOVIE_ITEM_SOUND);
        break;
    case ADD_MESSAGE:
        AddItem(MOVIE_ITEM_MESSAGE);
        break;
    case CLEAR_ITEM:
        ClearMovieQzpItem();
        break;
    case OPEN_RENDER:
        OpenMovieRenderDialog();
        break;
    }
}

// A press makes the key that the drag goes on to change.
void HandleMovieLeftDown() {
    CreateCurrentMovieKey();
}

void HandleMovieRightDown() {
    CreateCurrentMovieKey();
}

}  // namespace

// The handlers have internal linkage, so other sources reach them through this table. The header's
// extern declaration gives the constant itself external linkage.
const EditorModeController kMovieMode{
    .enter = EnterMovieMode,
    .leave = LeaveMovieMode,
    .frame = UpdateMovieFrame,
    .drawScene = DrawMovieScene,
    .drawOverlay = DrawMovieOverlay,
    .leftDown = HandleMovieLeftDown,
    .rightDown = HandleMovieRightDown,
    .mouseMove = HandleMovieMouseMove,
    .wheel = HandleMovieWheel,
    .keyDown = HandleMovieKeyDown,
    .command = HandleMovieMenuCommand,
};

}  // namespace qz
