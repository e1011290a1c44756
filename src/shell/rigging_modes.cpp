/*
 * Picks bones, pans and draws the overlays for the bone and weight sub-modes, with one code path
 * for 2D and 3D: WithRiggedModel hands the current model to a generic lambda. Bones are both
 * picked and drawn at their rest places, so a click goes by what is seen. The display mode is
 * stored in the model itself, which is why leaving weight mode sets it back to solid.
 */
#include "shell/rigging_modes.h"

#include "shell/bone_marks.h"
#include "shell/guides.h"
#include "shell/input_state.h"
#include "shell/mesh_on_screen.h"
#include "shell/rigged_model.h"
#include "shell/rubber_band.h"
#include "shell/view_camera.h"
#include "shell/views.h"
#include "shell/weight_dialog.h"

namespace qz {
namespace {

constexpr Rgba kWireframeColor{160, 160, 160};
constexpr int kSelectedVertexReach = 3;

void SetDisplayMode(DisplayMode mode) {
    WithRiggedModel([mode](auto& model) { model.displayMode = mode; });
}

void PickBone() {
    WithRiggedModel([](const auto& model) { SelectBoneNearestCursor(model, BonePlace::REST); });
}

void DrawBones() {
    WithRiggedModel([](const auto& model) { DrawBoneMarks(model, BonePlace::REST); });
}

// Like the colours of the weight view, this goes by the first bone alone in 2D.
void MarkVerticesOfSelectedBone(const MeshOnScreen& shown) {
    constexpr std::array<Point, 4> kNeighbors{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const int bone = Context().selectedBone;
    // With bone 4 selected, a vertex whose boneA is 2 and boneB is 4 is marked in 3D but not in
    // 2D.
    const bool eitherBone = Mode().main == MODE_3D_MODEL;
    ScreenStrokes strokes;
    ForEachUsedVertex(shown.mesh, [&](int vertex) {
        const VertexWeight& weight = shown.mesh.weights[vertex];
        if (weight.boneA == bone || (eitherBone && weight.boneB == bone)) {
            // The points go around the vertex and leave its own pixel alone: (50, 20) gets (50,
            // 19), (51, 20), (50, 21) and (49, 20).
            for (const Point neighbor : kNeighbors)
                strokes.AddPoint(Shifted(shown.points[vertex], neighbor), kYellow);
        }
    });
}

}  // namespace

void ShowWeightsOfSelectedBone() {
    SetDisplayMode(DisplayMode::WEIGHTS);
}

void ShowModelSolid() {
    SetDisplayMode(DisplayMode::SOLID);
}

void PickBoneWhileRightIsHeld() {
    if (Mouse().RightAlone())
        PickBone();
}

void PickBoneOnClick() {
    // A release away from the press ends a drag, which picks nothing here.
    if (Mouse().cursor == Mouse().pressOrigin)
        PickBone();
}

void PanViewWhileRigging(ui::Key key) {
    constexpr int kSteps = 2;
    PanViewByArrowKey(key, kSteps);
}

void EnterWeightMode() {
    Selection().faces.reset();
    Selection().vertices.reset();
    OpenWeightDialog();
}

void LeaveWeightMode() {
    CloseWeightDialog();
    ShowModelSolid();
}

void DrawBoneModeOverlay() {
    DrawOrthoGrid();
    if (const auto shown = CurrentMeshIn(DrawnView()))
        DrawWireframe(*shown, kWireframeColor);
    DrawBones();
}

void DrawWeightModeOverlay() {
    DrawOrthoGrid();
    if (const auto shown = CurrentMeshIn(DrawnView())) {
        DrawWireframe(*shown, kWireframeColor);
        MarkVerticesOfSelectedBone(*shown);
        DrawSelectedVertices(*shown, kSelectedVertexReach);
    }
    // Outside the test above, so the bones are drawn even when this view has no mesh to show.
    DrawBones();
    DrawRubberBand();
}

}  // namespace qz
