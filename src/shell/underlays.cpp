/*
 * Keeps a picture for each of the front, top and side views and draws it centred on the origin of
 * an orthographic view. The pictures, the switch that shows them and the dialog share one state.
 * Buttons change that state, then ask for a refresh of the dialog and a redraw of the views, which
 * read it again.
 */
#include "shell/underlays.h"

#include "render/primitives.h"
#include "resources/messages.h"
#include "resources/view_window.h"
#include "shell/file_access.h"
#include "shell/file_dialogs.h"
#include "shell/message_boxes.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum SketchControl;

struct Underlay {
    std::string name;
    ImageHandle image;
};

struct UnderlayState {
    Underlay front;
    Underlay top;
    Underlay side;
    bool visible = false;
    ToolDialog dialog;
};

UnderlayState& Underlays() {
    return StateOf<UnderlayState>();
}

// The action holds a reference into the shared state, so the Underlay must stay where it is while
// the dialog is open.
ui::DialogAction Choosing(Underlay& underlay) {
    return [&underlay](ui::Dialog&) {
        const auto path = ShowOpenFileDialog("*", kOpenUnderlayTitle, underlay.name);
        if (!path)
            return;
        // Loaded into a handle of its own, so a failed load leaves the old picture and its name in
        // place.
        ImageHandle image;
        const Status loaded = LoadImageSlot(image, *path);
        if (loaded) {
            std::swap(image, underlay.image);
            underlay.name = path->filename();
        }
        ShowPictureError(loaded, *path);
        // After the swap this handle has the old picture, and after a failed load it has what the
        // attempt left. Either way it is let go here.
        ReleaseImageSlot(image);
        Underlays().dialog.RequestRefresh();
        RequestRedrawAll();
    };
}

void ToggleUnderlays(ui::Dialog& dialog) {
    Underlays().visible = !Underlays().visible;
    // The check mark is set from the state by ShowUnderlays, so it needs a refresh to follow the
    // switch.
    dialog.RequestRefresh();
    RequestRedrawAll();
}

void ShowUnderlays(ui::Dialog& dialog) {
    dialog.SetChecked(VISIBLE, Underlays().visible);
    dialog.SetText(FRONT_FILE, Underlays().front.name);
    dialog.SetText(TOP_FILE, Underlays().top.name);
    dialog.SetText(SIDE_FILE, Underlays().side.name);
}

}  // namespace

const ImageHandle* VisibleUnderlay(ViewProjection projection) {
    const UnderlayState& state = Underlays();
    // Other projections fall to the front picture here, and the orthographic test below then turns
    // away those that have no underlay.
    const Underlay& underlay = projection == PROJ_TOP    ? state.top
                               : projection == PROJ_SIDE ? state.side
                                                         : state.front;
    return state.visible && IsOrthographic(projection) && underlay.image.loaded ? &underlay.image : nullptr;
}

void DrawUnderlay() {
    constexpr float kUnitsPerImagePixel = 0.1f;
    const View& view = DrawnView();
    const ImageHandle* image = VisibleUnderlay(view.layout.projection);
    if (!image)
        return;
    const Size size = GetImageSlotSize(*image);
    // Half of the picture's scale, as the corners are measured from its middle. At 20 pixels per
    // unit this is 0.5 * 0.1 * 20 = 1, so a picture of 200 by 100 reaches 200 and 100 pixels each
    // way and covers 20 by 10 units.
    const float scale = 0.5f * kUnitsPerImagePixel * PixelsPerUnit(view);
    const Point half{TruncateToInt(size.width * scale), TruncateToInt(size.height * scale)};
    const Point origin = OrthoToScreen(view, {});
    const Point low = Shifted(origin, {-half.x, -half.y});
    const Point high = Shifted(origin, half);
    // The corners go round the rectangle; in another order the picture would come out twisted or
    // mirrored.
    DrawImageSlotCorners(*image, {low, {high.x, low.y}, high, {low.x, high.y}}, kWhite);
}

void OpenSketchDialog() {
    UnderlayState& state = Underlays();
    state.dialog.Open(kSketchDialog, {.refresh = ShowUnderlays,
                                      .commands = {{CHOOSE_FRONT, Choosing(state.front)},
                                                   {CHOOSE_TOP, Choosing(state.top)},
                                                   {CHOOSE_SIDE, Choosing(state.side)},
                                                   {VISIBLE, ToggleUnderlays},
                                                   {CLOSE, state.dialog.Closing()}}});
    // Open does nothing if the dialog is already there, so this is what brings it forward when
    // asked for again.
    state.dialog.Activate();
}

void CloseSketchDialog() {
    Underlays().dialog.Close();
}

}  // namespace qz
