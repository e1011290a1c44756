/*
 * Runs the 2D texture sub-mode. Entering selects the faces of the current group and opens the
 * texture window, and leaving closes it. In between, each frame sets the model to solid display
 * and mouse moves drive the rubber band.
 */
#include "editor2d/texture/texture_mode_2d.h"

#include "editor2d/texture/texture_dialog_2d.h"
#include "shell/editor_tools.h"
#include "shell/mesh_selection.h"
#include "shell/modeling_overlay.h"
#include "shell/rubber_band.h"
#include "shell/undo.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// The current group is what the sub-mode works on, so it starts selected, with its texture shown.
void EnterTextureMode2D() {
    Tools().modeling = ModelingTool::SELECT_FACES;
    Selection().faceSelectMode = true;
    const BoneModel2D& model = *CurrentBoneModel2D();
    const int group = Context().currentGroup;
    SelectFacesOfGroup(model, Selection(), group);
    // Both indices are checked: a group outside the table gives texture 0, and so does a stored
    // texture 5 when the model has three.
    const int texture = IsIndexOf(group, model.groups) ? model.groups[group].texture : 0;
    Context().currentTexture = IsIndexOf(texture, model.textures) ? texture : 0;
    // Comes last, so that the window opens on a selection and a texture that are already settled.
    OpenTextureDialog2D();
}

void UpdateTextureMode2D() {
    CurrentBoneModel2D()->displayMode = DisplayMode::SOLID;
}

void HandleTextureMode2DMouseMove() {
    RubberBandSelect();
    RequestRedrawAll();
}

}  // namespace

const EditorModeController kTextureMode2D{
    .enter = EnterTextureMode2D,
    .leave = CloseTextureDialog2D,
    .frame = UpdateTextureMode2D,
    .drawOverlay = DrawModelingOverlay,
    .mouseMove = HandleTextureMode2DMouseMove,
    .wheel = ZoomActiveView,
};

}  // namespace qz
