#include "editor2d/object/object_mode_2d.h"

#include "editor2d/object/object_images_2d.h"
#include "editor2d/object/object_list_2d.h"
#include "editor2d/object/part_key_fields.h"
#include "model/animation.h"
#include "resources/motions.h"
#include "resources/objects_2d.h"
#include "shell/context.h"
#include "shell/default_layout.h"
#include "shell/editor_tools.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/motion_dialogs.h"
#include "shell/slots.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum MotionTool;

constexpr std::array kColorFields{RED, GREEN, BLUE, ALPHA};

Object2D& Object() {
    return *CurrentObject2D();
}

// Null for the root and for the parts that have no keys.
PartState2D* CurrentPartKey() {
    const int part = Context().currentPart;
    return TakesKeys(Object(), part) ? CurrentKeyValue(Object(), part) : nullptr;
}

void ShowPartKey(ui::Dialog& dialog) {
    const PartState2D* key = CurrentPartKey();
    const PartKeyTexts texts = TextsOfPartKey(key ? *key : PartState2D{});
    dialog.SetText(X, texts.x);
    dialog.SetText(Y, texts.y);
    dialog.SetText(ROTATION, texts.rotation);
    dialog.SetText(SCALE_X, texts.scaleX);
    dialog.SetText(SCALE_Y, texts.scaleY);
    for (size_t channel = 0; channel < kColorFields.size(); ++channel)
        dialog.SetText(kColorFields[channel], texts.color[channel]);
    dialog.SetChecked(VISIBLE, key && key->visible);
}

// Into the part's current key, after making one at the playhead where there is none (a full track keeps the
// key before it current). The fields that can't be typed into give back what they show.
void ApplyKeyFields(ui::Dialog& dialog) {
    PartKeyTexts texts{.x = dialog.Text(X),
                       .y = dialog.Text(Y),
                       .rotation = dialog.Text(ROTATION),
                       .scaleX = dialog.Text(SCALE_X),
                       .scaleY = dialog.Text(SCALE_Y)};
    for (size_t channel = 0; channel < kColorFields.size(); ++channel)
        texts.color[channel] = dialog.Text(kColorFields[channel]);
    CreateKeyAtPlayhead();
    if (PartState2D* key = CurrentPartKey())
        *key = TypeIntoPartKey(*key, texts);
    ApplyChosenParent2D();
    RefreshModePanels();
}

void ToggleVisible(ui::Dialog& /*dialog*/) {
    if (PartState2D* key = CurrentPartKey())
        key->visible = !key->visible;
    RefreshModePanels();
}

// The part list beside the motion list, as in the 3D editor, and the images below the motion list.
struct ObjectDialogPlaces {
    MotionDialogPlaces motion = UsualMotionDialogPlaces();
    Docked list{
        Corner::TOP_RIGHT, {motion.motionList.size.width + kWindowGap, 0}, {motion.motionList.size.width, 0}};
    Docked images{Corner::TOP_RIGHT,
                  {0, motion.motionList.size.height + kWindowGap},
                  {motion.motionList.size.width, 0}};
};

// Every entry starts a new object.
void EnterObjectMode2D() {
    CreateObject2DSlot(0);
    Context().currentPart = 1;
    MainWindow().SetMenu(ObjectMenu2D());
    Tools().transform = TransformTool::MOVE;
    MainView().pan = {-160.0f, -120.0f, 0.0f};
    const ObjectDialogPlaces places;
    OpenMotionDialogs(
        kObjectToolDialog2D,
        {.refresh = ShowPartKey, .commands = {{APPLY, ApplyKeyFields}, {VISIBLE, ToggleVisible}}},
        places.motion);
    OpenObjectList2D(places.list);
    OpenObjectImages2D(places.images);
}

void LeaveObjectMode2D() {
    CloseObjectImages2D();
    CloseObjectList2D();
    CloseMotionDialogs();
    for (auto& object : CurrentScene().objects2D) {
        if (object)
            object->shown = false;
    }
}

void DrawObjectMode2DOverlay() {
    if (!Mode().editorPlaying)
        DrawOrthoGrid();
}

// The logical screen has a unit to a pixel, so the cursor's steps are the key's. The drag changes the part's
// current key, the one at or before the playhead, which is not at the playhead when the press found the track
// full. The root stays.
void HandleObjectMode2DMouseMove() {
    constexpr float kDegreesPerPixel = 0.25f;
    constexpr float kScalePerPixel = 0.005f;
    PartState2D* key = Mouse().LeftAlone() && !Mode().editorPlaying ? CurrentPartKey() : nullptr;
    if (!key)
        return;
    const Vec2 delta{static_cast<float>(Mouse().delta.x), static_cast<float>(Mouse().delta.y)};
    Transform2D& transform = key->transform;
    if (Tools().transform == TransformTool::MOVE)
        transform.position = transform.position + delta;
    else if (Tools().transform == TransformTool::ROTATE)
        transform.rotation += delta.x * kDegreesPerPixel;
    else if (Tools().transform == TransformTool::SCALE)
        transform.scale = transform.scale + Vec2{delta.x, -delta.y} * kScalePerPixel;
    RefreshMotionTools();
    RequestRedrawAll();
}

}  // namespace

const EditorModeController kObjectMode2D{
    .enter = EnterObjectMode2D,
    .leave = LeaveObjectMode2D,
    .drawOverlay = DrawObjectMode2DOverlay,
    // On a full track the press says nothing, so that the drag can go on into the key before the playhead.
    .leftDown = [] { CreateKeyQuietlyAtPlayhead(); },
    .mouseMove = HandleObjectMode2DMouseMove,
    .wheel = StepToKeyFrame,
};

}  // namespace qz
