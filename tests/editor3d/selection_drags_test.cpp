/*
 * Calls the move, rotate, scale and free-polygon functions directly on small models, with no
 * editor running. Each case builds a View by hand, passes a drag as its length in pixels and the
 * point of the press, and compares vertex positions with worked-out values. The Fixture leaves
 * vertices 2 and 3 unselected, so a change that spreads beyond the selection shows up.
 */
#include "editor3d/modeling/selection_drags.h"

#include <gmock/gmock.h>

#include "editor3d/modeling/free_creation.h"
#include "render/camera.h"
#include "shell/view_camera.h"
#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::ElementsAre;

// Ten pixels to a unit, looking at (1, 2, -3) over a view of 200 x 100.
View FlatView(ViewProjection projection) {
    View view{.layout = {.inUse = true, .projection = projection}, .clientSize = {200, 100}, .zoom = 0.25f};
    view.pan = {1.0f, 2.0f, 3.0f};
    return view;
}

// The square (-1, -1)..(1, 1) facing the front, with its first two vertices selected.
struct Fixture {
    PolyModel model = SquareModel({}, 2);
    SelectionBuffers selection;

    Fixture() {
        selection.vertices.set(0);
        selection.vertices.set(1);
    }
};

TEST(SelectionDrags, MovesFollowTheMouseInEachFlatView) {
    const struct {
        ViewProjection projection;
        Vec3 motion;
    } cases[] = {
        {PROJ_FRONT, {2.0f, -1.0f, 0.0f}},
        {PROJ_TOP, {2.0f, 0.0f, -1.0f}},
        {PROJ_SIDE, {0.0f, -1.0f, 2.0f}},
    };
    for (const auto& each : cases) {
        Fixture fixture;
        // 20 pixels right and 10 down are 2 units and 1 unit. Right is +x in the front and top
        // views but +z in the side view; down is -y in the front and side views but -z in the top
        // view.
        MoveSelection(fixture.model, fixture.selection, FlatView(each.projection), {}, {{20, 10}, {}});
        EXPECT_THAT(fixture.model.positions,
                    ElementsAre(IsNear(Vec3{-1, -1, 0} + each.motion), IsNear(Vec3{-1, 1, 0} + each.motion),
                                IsAt(1, 1), IsAt(1, -1)));
    }
}

TEST(SelectionDrags, MovesAlongTheGizmoAxisOrEachSelectedFacesNormal) {
    Fixture fixture;
    View perspective{.layout = {.projection = PROJ_PERSPECTIVE}, .clientSize = {200, 100}, .zoom = 2.0f};
    // Along an axis the drag counts as its x minus its y, here 30 - (-10) = 40. Times the zoom of
    // 2 and 0.0125 that is 1 unit, so the vertex rises from y -1 to 0.
    MoveSelection(fixture.model, fixture.selection, perspective,
                  {.axisMode = ModelingAxisMode::GIZMO_AXIS, .gizmoAxis = &Vec3::y}, {{30, -10}, {}});
    EXPECT_THAT(fixture.model.positions[0], IsAt(-1, -1 + 40 * 2 * 0.0125f));

    // A vertex that two selected faces share goes along both normals.
    PolyModel model = SquareModel({}, 2);
    AddFace(model, {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    // Makes the second face share vertex 0 with the square. The normals are then set by hand, so
    // the expected directions do not depend on how AddFace works them out.
    model.faces[1].corners[0].vertex = 0;
    model.faces[0].normal = {0, 0, -1};
    model.faces[1].normal = {0, 1, 0};
    SelectionBuffers selection;
    selection.faces.set();
    MoveSelection(model, selection, FlatView(PROJ_FRONT), {.axisMode = ModelingAxisMode::NORMALS},
                  {{30, -10}, {}});
    // This comes to 0.1. Vertex 0 moves by it along both normals, to (-1, -0.9, -0.1), while
    // vertex 2 belongs to the square alone and moves along z only.
    const float distance = 40 * 0.25f * 0.01f;
    EXPECT_THAT(model.positions[0], IsAt(-1, -1 + distance, -distance));
    EXPECT_THAT(model.positions[2], IsAt(1, 1, -distance));
}

TEST(SelectionDrags, APerspectiveMoveGoesTheMousesWay) {
    const ViewCameraState orbit;
    View perspective{.layout = {.projection = PROJ_PERSPECTIVE}, .clientSize = {400, 300}, .zoom = 0.5f};
    Fixture fixture;
    // Made before the move and used for both measurements, so the difference comes from the vertex
    // and not from the camera. Screen y grows downwards, which is why going up gives a negative
    // difference.
    const Projector project(OrbitCamera(perspective), perspective.clientSize);
    const Vec3 before = project(fixture.model.positions[0]);
    MoveSelection(fixture.model, fixture.selection, perspective,
                  {.orbit = {orbit.orbitYaw, orbit.orbitPitch}}, {{20, -10}, {}});
    const Vec3 after = project(fixture.model.positions[0]);
    // The factor is not the camera's, so the vertex only goes the mouse's way.
    EXPECT_GT(after.x - before.x, 5);
    EXPECT_LT(after.y - before.y, -2);
}

TEST(SelectionDrags, TurnsAndScalesAboutThePressInAFlatView) {
    const View front = FlatView(PROJ_FRONT);
    // The press lies on (1, 2).
    const Point pivot = OrthoToScreen(front, {1, 2, 0});

    Fixture turned;
    // 180 pixels to the left make a quarter turn counterclockwise. Seen from the pivot (1, 2),
    // vertex 0 lies at (-2, -3) and turns to (3, -2), which is (4, 0) in the model.
    RotateSelection(turned.model, turned.selection, front, {{-180, 0}, pivot});
    EXPECT_THAT(turned.model.positions, ElementsAre(IsAt(4, 0), IsAt(2, 0), IsAt(1, 1), IsAt(1, -1)));

    Fixture scaled;
    // The factor is 1.5 here: vertex 0 goes from (-2, -3) to (-3, -4.5) as seen from the pivot,
    // which is (-2, -2.5) in the model.
    ScaleSelection(scaled.model, scaled.selection, front, {{200, -200}, pivot});
    EXPECT_THAT(scaled.model.positions,
                ElementsAre(IsAt(-2, -2.5f), IsAt(-2, 0.5f), IsAt(1, 1), IsAt(1, -1)));

    Fixture unturned;
    // In a perspective view the same drag must leave the whole model as it was.
    RotateSelection(unturned.model, unturned.selection, View{.layout = {.projection = PROJ_PERSPECTIVE}},
                    {{-180, 0}, pivot});
    EXPECT_EQ(unturned.model, Fixture().model);
}

TEST(SelectionDrags, ScalesAboutTheOriginInPerspective) {
    Fixture fixture;
    ScaleSelection(fixture.model, fixture.selection, View{.layout = {.projection = PROJ_PERSPECTIVE}},
                   {{1000, 500}, {}});
    EXPECT_THAT(fixture.model.positions[0], IsAt(-1, -1));
    EXPECT_THAT(fixture.model.positions[1], IsAt(-1, 1));
}

TEST(FreeCreation, AppendsAWhiteFaceAtTheViewAndRefusesWhenFull) {
    PolyModel model = SquareModel({}, 2);
    model.colors.push_back({255, 255, 255, 255});
    SelectionBuffers selection;
    selection.faceSelectMode = false;
    const std::array<Vec3, 3> points{{{1, 0, 0}, {0, 1, 0}, {0, 0, 2}}};
    // The points are taken relative to the position (5, 6, 7), so (1, 0, 0) ends up at (6, 6, 7).
    // The new vertices follow the square's four. With face selection off, they become selected and
    // the new face does not.
    const MeshEditOutcome outcome = AppendFreePolygon(model, selection, points, {5, 6, 7}, 0);
    EXPECT_TRUE(outcome.changed);
    ASSERT_EQ(CountOf(model.faces), 2);
    const PolyFace& face = model.faces[1];
    EXPECT_EQ(face.cornerCount, 3);
    EXPECT_EQ(CountOf(model.colors), 5);
    EXPECT_THAT(std::span(model.positions).subspan(4),
                ElementsAre(IsAt(6, 6, 7), IsAt(5, 7, 7), IsAt(5, 6, 9)));
    for (const PolyFaceCorner& corner : face.Corners()) {
        EXPECT_EQ(corner.color, 4);
        EXPECT_TRUE(selection.vertices[corner.vertex]);
        EXPECT_EQ(model.weights[corner.vertex], VertexWeight{});
    }
    EXPECT_FALSE(selection.faces[1]);

    model.faces.resize(kMaxPolygons);
    // Compared as a whole, because a refusal must come before any vertex, UV or colour is
    // appended.
    const PolyModel full = model;
    EXPECT_FALSE(AppendFreePolygon(model, selection, points, {}, 0).changed);
    EXPECT_EQ(model, full);
}

TEST(FreeCreation, FollowsTheCursorInAFlatViewOnly) {
    FreeCreation creation;
    // The preview is measured from the middle of the view, (100, 50), without the pan: 30 pixels
    // right give z 3 and 10 up give y 1. A cursor exactly in the middle, or one in a perspective
    // view, leaves the last preview as it is.
    FollowCursor(creation, FlatView(PROJ_SIDE), {130, 40});
    EXPECT_THAT(creation.Preview(), IsAt(0, 1, 3));
    FollowCursor(creation, FlatView(PROJ_SIDE), {100, 50});
    EXPECT_THAT(creation.Preview(), IsAt(0, 1, 3));
    FollowCursor(creation, View{.layout = {.projection = PROJ_PERSPECTIVE}}, {130, 80});
    EXPECT_THAT(creation.Preview(), IsAt(0, 1, 3));
}

}  // namespace
}  // namespace qz
