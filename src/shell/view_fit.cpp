/*
 * Fits a view's pan and zoom to the current 3D model or to the selected part of it. FitView
 * decides from the projection and sub-mode what is measured, BoundsOf collects a box from the
 * corners of live faces, and one of two fitters applies it. A flat view's zoom follows directly
 * from the box, while a perspective camera's is searched for in steps. The result is only stored
 * in the view, and the drawing comes later through RequestRedrawAll.
 */
#include "shell/view_fit.h"

#include "model/bounds.h"
#include "shell/context.h"
#include "shell/modes.h"
#include "shell/view_camera.h"
#include "shell/views.h"

namespace qz {
namespace {

// One selected vertex is enough outside face selection, even one that no live face uses. BoundsOf
// then finds no point, and FitView leaves the view as it was.
bool HasSelection(const PolyModel& model) {
    const SelectionBuffers& selection = Selection();
    if (!selection.faceSelectMode)
        return selection.vertices.any();
    for (size_t face = 0; face < model.faces.size(); ++face) {
        if (selection.faces[face] && model.faces[face].live)
            return true;
    }
    return false;
}

struct FitScope {
    bool selectedOnly = false;
    bool posed = false;
    bool mirrored = false;  // Takes in what the groups' mirrors add.
};

Bounds BoundsOf(const PolyModel& model, FitScope scope) {
    // The posed positions serve only when there is one for every vertex, since corners index
    // whichever list is chosen.
    const bool posed = scope.posed && model.skin.positions.size() == model.positions.size();
    const std::vector<Vec3>& positions = posed ? model.skin.positions : model.positions;
    const SelectionBuffers& selection = Selection();
    Bounds bounds;
    for (const PolyFace& face : model.faces) {
        if (!face.live)
            continue;
        for (const PolyFaceCorner& corner : face.Corners()) {
            if (scope.selectedOnly && !selection.vertices[corner.vertex])
                continue;
            const Vec3 point = positions[corner.vertex];
            bounds.Add(point);
            // A corner at x = 3 in a mirrored group also adds x = -3.
            if (scope.mirrored && model.groups[GroupIndexOf(model, face)].mirror)
                bounds.Add({-point.x, point.y, point.z});
        }
    }
    return bounds;
}

// What has no extent along an axis is given 1 on each side.
Vec3 WidenedExtent(const Bounds& bounds) {
    // FitOrthographic divides by these extents, and FitPerspective multiplies them for its start,
    // so a zero would spoil both.
    const auto widened = [](float extent) { return extent == 0.0f ? 2.0f : extent; };
    const Vec3 extent = bounds.Extent();
    return {widened(extent.x), widened(extent.y), widened(extent.z)};
}

void FitOrthographic(View& view, const Bounds& bounds) {
    constexpr int kMargins = 24;
    const OrthoAxes axes = AxesOf(view.layout.projection);
    // Starting from the present centre keeps the coordinate along the view's depth.
    Vec3 center = OrthoCenter(view);
    center.*axes.right = bounds.Center().*axes.right;
    center.*axes.up = bounds.Center().*axes.up;
    SetOrthoCenter(view, center);

    const Vec3 extent = WidenedExtent(bounds);
    // A width of 424 pixels and an extent of 10 units give 400 / (40 * 10) = 1. The lower limit of
    // 1 pixel keeps the zoom positive in a window smaller than the margins.
    const auto zoomFor = [](int pixels, float units) {
        return std::max(pixels - kMargins, 1) / (kOrthoPixelsPerZoom * units);
    };
    // The smaller zoom lets the box fit along both axes.
    SetZoom(view, std::min(zoomFor(view.clientSize.width, extent.*axes.right),
                           zoomFor(view.clientSize.height, extent.*axes.up)));
}

bool ShowsBoxAroundPan(const View& view, Vec3 extent) {
    const Projector project(OrbitCamera(view), view.clientSize);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner's number choose the sides: corner 5 is 4 + 1, so it lies at +x,
        // -y, +z.
        const auto side = [&](int bit) { return corner & bit ? 0.5f : -0.5f; };
        const Vec3 p = project(view.pan + Vec3{extent.x * side(1), extent.y * side(2), extent.z * side(4)});
        // Negating the whole test makes a coordinate that is not a number count as out of sight.
        if (!(p.z > 0.0f && p.x >= 0.0f && p.x <= view.clientSize.width && p.y >= 0.0f &&
              p.y <= view.clientSize.height))
            return false;
    }
    return true;
}

// Starts with the camera inside the box, and backs away until it sees every corner or can go no farther.
void FitPerspective(View& view, const Bounds& bounds) {
    constexpr float kStep = 1.1f;
    const Vec3 extent = WidenedExtent(bounds);
    view.pan = bounds.Center();
    SetZoom(view, std::min(extent.x * extent.y * extent.z * 2e-7f,
                           GetVectorLength(extent) / 2 / kCameraDistancePerZoom));
    // SetZoom stops at its upper limit, so a step that no longer raises the zoom ends the loop
    // even if a corner is still out of sight.
    for (float nearer = 0.0f; view.zoom > nearer && !ShowsBoxAroundPan(view, extent);) {
        nearer = view.zoom;
        SetZoom(view, nearer * kStep);
    }
}

void FitView(View& view) {
    const PolyModel* model = CurrentPolyModel();
    const SubMode sub = Mode().sub;
    const bool perspective = view.layout.projection == PROJ_PERSPECTIVE;
    if (!model || !(perspective || (IsOrthographic(view.layout.projection) && EditsPolyModel(sub))))
        return;

    // In flat views the selection counts only while modelling or texturing; elsewhere the whole
    // model is fitted.
    const bool selects = perspective || sub == SUBMODE_3D_MODELING || sub == SUBMODE_3D_TEXTURE;
    const bool selectedOnly = selects && HasSelection(*model);
    const Bounds bounds = BoundsOf(*model, {.selectedOnly = selectedOnly,
                                            .posed = !perspective && sub == SUBMODE_3D_MOTION,
                                            .mirrored = perspective && !selectedOnly});
    if (bounds.IsEmpty())
        return;
    if (perspective)
        FitPerspective(view, bounds);
    else
        FitOrthographic(view, bounds);
    RequestRedrawAll();
}

}  // namespace

void FitViewToSelection() {
    // There the main view's pan counts pixels, and no 3D model is being edited.
    if (!UsesLogicalScreen(Mode().main))
        FitView(ActiveView());
}

void FitAllViews() {
    // Posing comes first, because flat views in the motion sub-mode are fitted to posed positions.
    PoseScene(CurrentScene());
    for (int view = 1; view < kMaxViews; ++view) {
        if (WindowOfView(view))
            FitView(Views().views[view]);
    }
}

}  // namespace qz
