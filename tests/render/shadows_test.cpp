#include "render/render_fixture.h"

namespace qz {
namespace {

class Shadows : public RenderFixture {
protected:
    // The pixel of the last frame that shows a point of the world.
    Rgba Seen(Vec3 point) const {
        const Vec3 pixel = Projector(GetCamera(), setup.viewSize)(point);
        return frame.At(TruncateToInt(pixel.x), TruncateToInt(pixel.y));
    }

    // A closed plate of two by two units, level, four units above the origin.
    PolyModel& Plate() {
        PolyModel& model = scene->polyModels[0].emplace();
        AddFace(model, {{-1, 4, 1}, {1, 4, 1}, {1, 4, -1}, {-1, 4, -1}});
        AddFace(model, {{-1, 3.9f, -1}, {1, 3.9f, -1}, {1, 3.9f, 1}, {-1, 3.9f, 1}});
        ComputePolyModelNormals(model);
        SetCameraEye({0, 15, -15});
        return model;
    }
};

TEST_F(Shadows, APlanarShadowLiesWhereItsDirectionCarriesTheModel) {
    PolyModel& model = Plate();
    model.shadow = {.mode = ShadowMode::PLANAR, .groundHeight = -2, .direction = {1, 1, 0}};
    model.groups[0].shading = Shading::HIDDEN;
    Pose(model, {.position = {5, 0, 0}});
    Render();
    EXPECT_EQ(Seen({0.8f, -2, 0.8f}), kBlack);
    EXPECT_EQ(Seen({1.3f, -2, 0}), kBackground);
    EXPECT_EQ(Seen({0, -2, 1.3f}), kBackground);

    setup.models.posedPlanarShadows = true;
    Render();
    EXPECT_EQ(Seen({0, -2, 0}), kBackground);
    EXPECT_EQ(Seen({5, -2, 0}), kBlack);

    setup.models.posedPlanarShadows = false;
    model.shadow.mode = ShadowMode::PLANAR_DIRECTED;
    Render();
    EXPECT_EQ(Seen({-4, -2, 0}), kBlack);
    // The direction is turned by the first angle, and then once more along with the whole model.
    model.placement.angles.x = 90;
    Render();
    EXPECT_EQ(Seen({4, -2, 0}), kBlack);
    model.visible = false;
    EXPECT_EQ(RenderedArea(), Rect{});
}

TEST_F(Shadows, AStencilShadowDarkensWhatLiesBehindTheModelFromTheLight) {
    PolyModel& ground = scene->polyModels[1].emplace();
    AddFace(ground, {{-9, 0, 9}, {9, 0, 9}, {9, 0, -9}, {-9, 0, -9}});
    PolyModel& model = Plate();
    model.shadow.mode = ShadowMode::STENCIL;
    // The light comes at 45 degrees, whichever way the model is turned and however large it is.
    model.placement = {.angles = {90, 0, 0}, .scale = {2, 1, 1}};
    SetLightPosition({20, 20, 0});

    for (const bool antialias : {false, true}) {
        SetAntialias(antialias);
        Render();
        for (const Vec3 dark : {Vec3{-4, 0, 0}, Vec3{-4.7f, 0, 1.7f}, Vec3{-3.3f, 0, -1.7f}})
            EXPECT_THAT(Seen(dark), IsColor(100, 100, 100));
        for (const Vec3 lit :
             {Vec3{-5.4f, 0, 0}, Vec3{-2.5f, 0, 0}, Vec3{-4, 0, -2.4f}, Vec3{0, 4, 0}, Vec3{-2, 2, 0}})
            EXPECT_EQ(Seen(lit), kGroupGrey);
    }

    SetShadowColor({1, 0, 0}, 1);
    Pose(model, {.position = {0, 0, 3}});
    Render();
    EXPECT_EQ(Seen({-1, 0, -1}), kRed);
    setup.models.restPose3D = true;
    Render();
    EXPECT_EQ(Seen({-4, 0, 0}), kRed);
    SetLightPosition({});
    EXPECT_THAT(Render().pixels, testing::Not(testing::Contains(kRed)));
}

}  // namespace
}  // namespace qz
