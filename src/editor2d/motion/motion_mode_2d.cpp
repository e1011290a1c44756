/*
 * Edits the keys of a bone animation on the posed 2D model. A left press makes a key at the
 * playhead, the drag that follows changes the selected bone's key with the current transform tool,
 * and the wheel steps between keys. The selected bone comes from the shared context, and the tool
 * dialog shows that bone's current key. A bone model must be current from entering to leaving, as
 * the handlers dereference it untested.
 */
#include "editor2d/motion/motion_mode_2d.h"

#include "model/animation.h"
#include "resources/motions.h"
#include "shell/bone_marks.h"
#include "shell/context.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/key_commands.h"
#include "shell/mesh_on_screen.h"
#include "shell/motion_dialogs.h"
#include "shell/views.h"

namespace qz {
namespace {

void ShowKey(ui::Dialog& dialog) {
    using enum MotionTool;
    const Transform2D* current = CurrentKeyValue(*CurrentBoneModel2D(), Context().selectedBone);
    // Without a key the fields show a default transform instead of the last key's numbers.
    const Transform2D key = current ? *current : Transform2D{};
    dialog.SetText(X, Format(kKeyNumber, key.position.x));
    dialog.SetText(Y, Format(kKeyNumber, key.position.y));
    dialog.SetText(ROTATION, Format(kKeyNumber, key.rotation));
    dialog.SetText(SCALE_X, Format(kKeyNumber, key.scale.x));
    dialog.SetText(SCALE_Y, Format(kKeyNumber, key.scale.y));
}

void EnterMotionMode2D() {
    // Bone 0 can't be dragged here, so the selection starts at 1 or above.
    // KeepContextWithinDocument has to come afterwards, because the model may not have a bone 1.
    Context().selectedBone = std::max(Context().selectedBone, 1);
    MainWindow().SetMenu(MotionMenu2D());
    Tools().transform = TransformTool::ROTATE;
    KeepContextWithinDocument();
    OpenMotionDialogs(kMotionToolDialog2D, {.refresh = ShowKey});
}

void LeaveMotionMode2D() {
    CloseMotionDialogs();
    // The frame update may have left the weights showing; they must not carry over into the next
    // mode.
    CurrentBoneModel2D()->displayMode = DisplayMode::SOLID;
}

void UpdateMotionMode2D() {
    BoneModel2D& model = *CurrentBoneModel2D();
    // The weights show only at rest: playback or a held left button switches to the solid model,
    // so that a pose is judged as it will look.
    model.displayMode = Mode().editorPlaying || Mouse().left ? DisplayMode::SOLID : DisplayMode::WEIGHTS;
    if (Mouse().RightAlone())
        SelectBoneNearestCursor(model, BonePlace::POSED);
}

void DrawMotionMode2DOverlay() {
    // Playback shows the model alone, without grid, wireframe or bone marks.
    if (Mode().editorPlaying)
        return;
    DrawOrthoGrid();
    if (const auto shown = CurrentMeshIn(DrawnView(), MeshPose::SKINNED))
        DrawWireframe(*shown, kPosedWireColor);
    DrawBoneMarks(*CurrentBoneModel2D(), BonePlace::POSED);
}

void HandleMotionMode2DMouseMove() {
    constexpr float kDegreesPerPixel = 0.3f;
    constexpr float kScalePerPixel = 0.005f;
    const int bone = Context().selectedBone;
    // Asks for the key at the playhead itself, which the left press is meant to have made. When
    // there is none, the drag changes nothing.
    Transform2D* key =
        Mouse().LeftAlone() && bone > 0 ? KeyValueAtPlayhead(*CurrentBoneModel2D(), bone) : nullptr;
    if (!key)
        return;

    // Each move adds its own step to the key. Dragging 100 pixels to the right turns by 30 degrees
    // or adds 0.5 to the horizontal scale. Dragging 100 up, where y is negative, also turns by +30
    // and adds 0.5 to the vertical scale. Tools other than MOVE and SCALE rotate.
    const Vec2 delta{static_cast<float>(Mouse().delta.x), static_cast<float>(Mouse().delta.y)};
    if (Tools().transform == TransformTool::MOVE)
        key->position = key->position + delta;
    else if (Tools().transform == TransformTool::SCALE)
        key->scale = key->scale + Vec2{delta.x, -delta.y} * kScalePerPixel;
    else
        key->rotation += (delta.x - delta.y) * kDegreesPerPixel;
    RefreshMotionTools();
}

}  // namespace

const EditorModeController kMotionMode2D{
    .enter = EnterMotionMode2D,
    .leave = LeaveMotionMode2D,
    .frame = UpdateMotionMode2D,
    .drawOverlay = DrawMotionMode2DOverlay,
    .leftDown = [] { CreateKeyAtPlayhead(); },
    .mouseMove = HandleMotionMode2DMouseMove,
    .wheel = StepToKeyFrame,
};

}  // namespace qz
