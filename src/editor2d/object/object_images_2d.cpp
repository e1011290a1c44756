/*
 * Runs the dialog for the current 2D object's images, with a list and a canvas that shows one
 * image and its pivot. The selected index ties the parts together: the list sets it, the canvas
 * paints that image and drags its pivot, and applying writes it into the current part's key. The
 * index can outlast the object it was chosen in, so painting and dragging check it first. The
 * callbacks need a current object.
 */
#include "editor2d/object/object_images_2d.h"

#include "model/animation.h"
#include "render/textures.h"
#include "resources/objects_2d.h"
#include "shell/context.h"
#include "shell/file_access.h"
#include "shell/file_dialogs.h"
#include "shell/input_state.h"
#include "shell/message_boxes.h"
#include "shell/tool_dialog.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum ObjectImageControl;

// The image and the pivot tool outlast the dialog.
struct ObjectImagesState {
    ToolDialog dialog;
    int selected = 0;
    bool editsPivot = false;
    // The canvas's own mouse, apart from the main view's, so its deltas are in canvas pixels.
    MouseState mouse;
};

ObjectImagesState& Images() {
    return StateOf<ObjectImagesState>();
}

Object2D& Object() {
    return *CurrentObject2D();
}

void ShowImages(ui::Dialog& dialog) {
    std::vector<std::string> rows;
    rows.reserve(Object().images.size());
    // Rows are in image order, so a row number serves directly as an image index.
    for (int image = 0; image < CountOf(Object().images); ++image)
        rows.push_back(Format(kImageRow, image, Object().images[image].name));
    dialog.SetRows(IMAGES, rows);
    dialog.SelectRow(IMAGES, Images().selected);
    dialog.SetChecked(PIVOT, Images().editsPivot);
}

void ChooseImage(ui::Dialog& dialog) {
    const int row = dialog.CurrentRow(IMAGES);
    // When no valid row is current this falls back to 0, which is no image either while the list
    // is empty; users of the index still have to check it.
    Images().selected = IsIndexOf(row, Object().images) ? row : 0;
    Images().dialog.RequestRefresh();
}

// An image that can't be read stays in the list, at the size of a missing one, and draws nothing. The object
// is drawn from its first image on, saved or not.
void AddImage(ui::Dialog& /*dialog*/) {
    Object2D& object = Object();
    // Checked before the file dialog, so nobody picks a file that can't be added.
    if (CountOf(object.images) >= kMaxObject2DImages) {
        ShowMessage(kImagesAreFull);
        return;
    }
    const std::optional<Path> path = ShowOpenFileDialog("*", kChooseImageTitle);
    const std::optional<std::string> name = path ? StorableNameOf(*path, Path(object.name)) : std::nullopt;
    // Reached both when the dialog was cancelled and when the path gives no name that can be
    // stored; the object is still unchanged.
    if (!name)
        return;
    // The size before the push is the new image's index: with three images, it is 3. The entry
    // must exist before the load, which refers to it by that index, and the pivot is centred last
    // because it depends on the loaded size.
    const int image = CountOf(object.images);
    object.images.push_back({.name = *name});
    ReportRefusedPicture(LoadObject2DImage(CurrentScene(), 0, image, *path), *path);
    CenterObject2DImagePivot(object.images[image]);
    object.shown = true;
    Images().selected = image;
    RefreshModePanels();
}

void GiveImageToKey(ui::Dialog& /*dialog*/) {
    const int part = Context().currentPart;
    if (!TakesKeys(Object(), part))
        return;
    // The current key may lie before the playhead, in which case that earlier key gets the image.
    // Without a key nothing is given.
    if (PartState2D* key = CurrentKeyValue(Object(), part))
        key->image = Images().selected;
    MainWindow().Activate();
    RefreshModePanels();
}

void TogglePivotTool(ui::Dialog& /*dialog*/) {
    Images().editsPivot = !Images().editsPivot;
    Images().dialog.RequestRefresh();
}

void HandleCanvasMouse(const ui::MouseEvent& event) {
    ObjectImagesState& state = Images();
    // Tracked before any early return, so that buttons and position stay right while the pivot
    // tool is off.
    TrackMouse(event, state.mouse);
    if (event.action != ui::MouseAction::MOVE || !state.mouse.LeftAlone() || !state.editsPivot ||
        !IsIndexOf(state.selected, Object().images))
        return;
    Point& pivot = Object().images[state.selected].pivot;
    // The image is painted one to one, so a pixel of mouse movement is a pixel of the image. The
    // pivot isn't clamped and may lie outside the picture.
    pivot = {pivot.x + state.mouse.delta.x, pivot.y + state.mouse.delta.y};
    RequestRedrawAll();
}

// The image one to one from the top left corner, and a cross on its pivot.
void PaintImage(PanelPainter& painter) {
    constexpr Rgba kGrey{128, 128, 128};
    constexpr Rgba kCross{255, 255, 0};
    constexpr int kArm = 6;
    ObjectImagesState& state = Images();
    painter.Fill(kGrey);
    if (!IsIndexOf(state.selected, Object().images))
        return;
    const Image picture = CaptureObject2DImagePixels(0, state.selected);
    // Clipped to the smaller of picture and panel: a picture 300 wide in a panel of 200 shows its
    // left 200 columns.
    for (int y = 0; y < std::min(picture.size.height, painter.Height()); ++y) {
        for (int x = 0; x < std::min(picture.size.width, painter.Width()); ++x)
            painter.PutPixel({x, y}, picture.At(x, y));
    }
    const Point pivot = Object().images[state.selected].pivot;
    // Drawn after the picture so that the cross lies on top of it.
    painter.DrawLine({pivot.x - kArm, pivot.y - kArm}, {pivot.x + kArm, pivot.y + kArm}, kCross);
    painter.DrawLine({pivot.x + kArm, pivot.y - kArm}, {pivot.x - kArm, pivot.y + kArm}, kCross);
}

}  // namespace

void OpenObjectImages2D(const DialogPlace& place) {
    Images().dialog.Open(kObjectImageDialog2D,
                         {.refresh = ShowImages,
                          .commands = {{IMAGES, ChooseImage},
                                       {ADD, AddImage},
                                       {APPLY, GiveImageToKey},
                                       {PIVOT, TogglePivotTool}},
                          .canvas = {.mouse = HandleCanvasMouse}},
                         place, PaintImage);
}

void CloseObjectImages2D() {
    Images().dialog.Close();
    // Forgets held buttons, so a release missed while the dialog was closed can't turn into a drag
    // when it opens again.
    Images().mouse = {};
}

}  // namespace qz
