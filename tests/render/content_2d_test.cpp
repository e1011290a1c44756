/*
 * Draws flat content, namely bone models, objects made of image parts and movie images, and checks
 * where it lands and in which colours. A test fills the scene, renders, then changes a few values
 * and renders again, so later expectations build on earlier changes. Coordinates are pixels with y
 * pointing down.
 */
#include "render/render_fixture.h"

namespace qz {
namespace {

using Content2D = RenderFixture;

TEST_F(Content2D, ABoneModelIsDrawnDeformedAtItsPosition) {
    BoneModel2D& model = scene->boneModels2D[5].emplace();
    model.positions = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    model.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    model.weights.assign(4, {.boneA = 1, .weight = 1.0f});
    model.faces = {{.cornerCount = 4, .corners = {{{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 2}, {3, 0, 0, 3}}}}};
    model.bones[1].tracks.Edit(0) = {{0, {.position = {30, 0}}}};
    model.placement = {.position = {50, 60}, .rotation = 45};
    setup.drawsWorld = false;
    EXPECT_EQ(RenderedArea(), Rect{});

    model.inUse = true;
    // The placement's 50 and the bone's 30 put the middle at x 80, and 20 less gives 60. The 45
    // degrees have no effect here: a turned square would be about 57 pixels wide.
    EXPECT_EQ(RenderedArea(), (Rect{60, 40, 40, 40}));
    EXPECT_EQ(frame.At(70, 50), kGroupGrey);
    setup.models.restPose2D = true;
    EXPECT_EQ(RenderedArea(), (Rect{30, 40, 40, 40}));

    model.displayMode = DisplayMode::WEIGHTS;
    setup.models.selectedBone = 1;
    EXPECT_EQ(Render().At(40, 50), kRed);
    model.displayMode = DisplayMode::SOLID;
    GiveTextureEntry(model);
    ASSERT_TRUE(LoadBoneModel2DTexture(*scene, 5, 1, QuarterImage()));
    EXPECT_EQ(Render().At(60, 50), kGreen);
    model.groups[0].shading = Shading::HIDDEN;
    EXPECT_EQ(RenderedArea(), Rect{});
}

TEST_F(Content2D, AnObjectsPartsTurnTheirImagesAboutThePivot) {
    Object2D& object = scene->objects2D[1].emplace();
    object.images = {{.pivot = {10, 0}}, {}};
    ASSERT_TRUE(LoadObject2DImage(*scene, 1, 0, QuarterImage({40, 20})));
    EXPECT_FALSE(LoadObject2DImage(*scene, 1, 1, folder / "missing.bmp"));
    // An image that fails to load still has a size, 32 by 32, but a part that uses it draws
    // nothing, as the end of this test shows.
    EXPECT_EQ(object.images[1].size, (Size{32, 32}));
    object.position = {100, 50};
    EXPECT_EQ(RenderedArea(), Rect{});

    object.shown = true;
    PartState2D& key = object.parts[1].tracks.Edit(0)[0].value;
    key = {.transform = {.position = {0, 10}}, .color = {128, 255, 255, 255}};
    // 100 less the pivot's 10 is 90, and 50 plus the key's 10 is 60.
    EXPECT_EQ(RenderedArea(), (Rect{90, 60, 40, 20}));
    EXPECT_EQ(frame.At(95, 65), (Rgba{128, 0, 0}));
    key.transform.rotation = 90;
    // The quarter turn about 100, 60 carries the image's point 30, 5, in the green quarter, to 95,
    // 80.
    EXPECT_EQ(Render().At(95, 80), kGreen);
    // An image that is flipped still shows.
    key.transform = {.scale = {-1, 1}};
    EXPECT_EQ(Render().At(80, 55), kGreen);

    for (const PartState2D& blank :
         {PartState2D{.visible = false}, PartState2D{.image = 1}, PartState2D{.image = 99}}) {
        key = blank;
        EXPECT_EQ(RenderedArea(), Rect{});
    }
}

TEST_F(Content2D, AMoviesImagesFollowTheirKeysAboutTheirCentres) {
    std::array<ImageHandle, 3> handles;
    ASSERT_TRUE(LoadImageSlot(handles[2], QuarterImage({40, 20})));
    const auto keyAt = [](int at, float x) {
        return MovieKey{at, 0, {.position = {x, 100, 0}, .scale = {2, 2, 0}, .color = {300, 128, -5, 255}}};
    };
    scene->movie.items.push_back({.kind = MOVIE_ITEM_IMAGE, .keys = {keyAt(0, 50), keyAt(10, 150)}});
    scene->moviePlayback.frame = 5;
    setup.movieImages = handles;
    EXPECT_EQ(RenderedArea(), Rect{});

    setup.showsMovie = true;
    // Frame 5 lies half way between the keys, so x is 100, and the doubled 40 by 20 image reaches
    // 40 pixels to either side and 20 up and down.
    EXPECT_EQ(RenderedArea(), (Rect{60, 80, 80, 40}));
    // Colour factors are limited to 0 to 255: 300 leaves red whole, 128 halves green and -5 takes
    // blue away.
    EXPECT_EQ((std::array{frame.At(80, 90), frame.At(120, 90), frame.At(80, 110)}),
              (std::array{kRed, Rgba{0, 128, 0}, kBlack}));
    for (MovieKey& key : scene->movie.items[2].keys)
        key.value.rotation.z = 90;
    EXPECT_EQ(Render().At(110, 80), kRed);
}

}  // namespace
}  // namespace qz
