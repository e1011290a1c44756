/*
 * Shows the selected bone's key at the playhead as ten numbers and writes them back when APPLY is
 * pressed. Both directions go through the same table of fields and pointers, so a field cannot be
 * shown from one member and stored in another.
 */
#include "editor3d/motion/motion_tools_3d.h"

#include "model/animation.h"
#include "resources/motions.h"
#include "shell/context.h"
#include "shell/editor_tools.h"
#include "shell/modes.h"
#include "shell/views.h"

namespace qz {
namespace {

using enum MotionTool;

// The pointers lead into the key passed in, so the table is good only as long as that key stays
// where it is.
std::array<std::pair<MotionTool, float*>, 10> FieldsOf(Transform3D& key) {
    return {{{X, &key.position.x},
             {Y, &key.position.y},
             {Z, &key.position.z},
             {ROTATION_X, &key.rotation.x},
             {ROTATION_Y, &key.rotation.y},
             {ROTATION_Z, &key.rotation.z},
             {ROTATION_W, &key.rotation.w},
             {SCALE_X, &key.scale.x},
             {SCALE_Y, &key.scale.y},
             {SCALE_Z, &key.scale.z}}};
}

// Null when the bone has no key there; callers must test it.
Transform3D* SelectedKey() {
    return CurrentKeyValue(*CurrentPolyModel(), Context().selectedBone);
}

void ShowKey(ui::Dialog& dialog) {
    dialog.SetChecked(CHILDREN_FOLLOW, Tools().childrenFollow);
    // Without a key the fields show a default transform. It is declared outside the loop because
    // the table points into it.
    Transform3D none;
    for (const auto& [field, value] : FieldsOf(SelectedKey() ? *SelectedKey() : none))
        dialog.SetText(field, Format(kKeyNumber, *value));
}

// During playback the fields show another key than the current one.
void StoreKey(ui::Dialog& dialog) {
    if (!SelectedKey() || Mode().editorPlaying)
        return;
    // All ten fields are read back, edited or not, so an untouched value becomes the number as its
    // text shows it.
    for (const auto& [field, value] : FieldsOf(*SelectedKey()))
        *value = ParseFloat(dialog.Text(field));
    RequestRedrawAll();
}

void ToggleChildrenFollow(ui::Dialog& dialog) {
    Tools().childrenFollow = !Tools().childrenFollow;
    // The refresh runs ShowKey, which sets the check box from the new state.
    dialog.RequestRefresh();
}

}  // namespace

ui::DialogProcedure MotionTools3D() {
    return {.refresh = ShowKey,
            .commands = {{CHILDREN_FOLLOW, ToggleChildrenFollow}, {APPLY, StoreKey}},
            .canvas = {.wheel = RouteWheel}};
}

}  // namespace qz
