/*
 * Draws 3D models and checks pixels for placement, shading, light, mirrored and double-sided
 * copies, outlines and the vertex buffer modes. SquareModel puts a square that faces the eye into
 * slot 0 unless told another, and a test then alters groups, corners, bones or light and renders
 * again, so changes add up within it. One unit is 10 pixels and the origin lies at 100, 100; At
 * takes units with y up, while RenderedArea gives pixels with y down.
 */
#include <numbers>

#include "render/render_fixture.h"

namespace qz {
namespace {

using ModelDraw = RenderFixture;

// About the x axis: it shows a model's back and turns y round, while x stays as it is.
constexpr Vec3 kHalfTurn{180.0f, 0.0f, 0.0f};

TEST_F(ModelDraw, AModelLiesWhereItsPlacementAndPosePutIt) {
    PolyModel& model = SquareModel();
    EXPECT_EQ(RenderedArea(), (Rect{80, 80, 40, 40}));
    EXPECT_EQ(At(0, 0), kGroupGrey);

    model.placement = {.position = {3, 0, 0}, .scale = {1, 2, 1}};
    Pose(model, {.position = {0, 1, 0}});
    // The pose is scaled along with the model: 1 up times 2 is 20 pixels, so the middle is at 130,
    // 80. At rest it is at 130, 100.
    EXPECT_EQ(RenderedArea(), (Rect{110, 40, 40, 80}));
    setup.models.restPose3D = true;
    EXPECT_EQ(RenderedArea(), (Rect{110, 60, 40, 80}));
}

TEST_F(ModelDraw, WhatIsSwitchedOffIsNotDrawn) {
    PolyModel& model = SquareModel({}, 2, kGroundMeshSlot);
    model.groups[0].doubleSided = true;
    AddFace(model, {{5, 5, 0}, {6, 6, 0}});
    ASSERT_NE(RenderedArea(), Rect{});

    // Sets one switch, expects an empty picture and puts the old value back, so that the next
    // switch is tested alone.
    const auto expectBlankWith = [&](auto& setting, auto value) {
        const auto before = std::exchange(setting, value);
        EXPECT_EQ(RenderedArea(), Rect{}) << testing::PrintToString(value);
        setting = before;
    };
    expectBlankWith(setup.drawsWorld, false);
    expectBlankWith(model.visible, false);
    expectBlankWith(model.groups[0].shading, Shading::HIDDEN);
    expectBlankWith(setup.models.invisibleSlot, kGroundMeshSlot);
    // The line has to go first and stay off, or it would still show when the square is switched
    // off.
    model.faces[1].live = false;
    expectBlankWith(model.faces[0].live, false);
}

TEST_F(ModelDraw, ColoursComeFromTheGroupOrTheCornersTimesTheModelAndTheTexture) {
    PolyModel& model = SquareModel({}, 4);
    model.color = {255, 128, 0, 255};
    Render();
    EXPECT_EQ(At(0, 0), (Rgba{200, 100, 0}));
    model.draw.vertexColors = true;
    model.colors.assign(4, {10, 255, 255, 255});
    Render();
    // The corners' colours take the place of the group's, and the model's colour still multiplies
    // them: 255 * 128 / 255 is 128, where the group's 200 gave 100.
    EXPECT_EQ(At(0, 0), (Rgba{10, 128, 0}));

    model.color = {};
    model.draw.vertexColors = false;
    GiveTextureEntry(model);
    ASSERT_TRUE(LoadPolyModelTexture(*scene, 0, 1, QuarterImage()));
    Render();
    // The fourth quarter of the image is black and is keyed out, so the background shows there.
    EXPECT_EQ((std::array{At(-2, 2), At(2, 2), At(-2, -2), At(2, -2)}),
              (std::array{kRed, kGreen, kBlue, kBackground}));
    ReleasePolyModelSlot(0);
    Render();
    // Releasing the slot drops the texture but leaves the model in the scene, drawn plain.
    EXPECT_EQ(At(-2, 2), kWhite);
}

TEST_F(ModelDraw, EachShadingFillsAFaceInItsOwnWay) {
    PolyModel& model = SquareModel();
    model.draw.vertexColors = true;
    model.colors = {{255, 0, 0}, {0, 255, 0}, {0, 255, 0}, {255, 0, 0}};
    const auto pixelsWith = [&](Shading shading) {
        model.groups[0].shading = shading;
        return CountPixelsOtherThan(Render(), kBackground);
    };
    EXPECT_EQ(pixelsWith(Shading::POINTS), 4);
    EXPECT_EQ(At(2, 2), kGreen);
    // Four sides and the diagonal.
    EXPECT_NEAR(pixelsWith(Shading::WIREFRAME), 5 * 40, 4);
    EXPECT_EQ(At(1, 1), kBackground);
    EXPECT_EQ(pixelsWith(Shading::FLAT), 40 * 40);
    EXPECT_EQ(At(1, 1), kRed);
    for (const Shading smooth : {Shading::GOURAUD, Shading::CURVED}) {
        EXPECT_EQ(pixelsWith(smooth), 40 * 40);
        // At x 1 the point is three quarters of the way from the red side to the green one: 255 /
        // 4 is 64 and 3 * 255 / 4 is 191.
        EXPECT_THAT(At(1, 1), IsColor(64, 191, 0));
    }
}

TEST_F(ModelDraw, ACurvedGroupBulgesAsItsNormalsSay) {
    PolyModel& model = SquareModel({}, 4);
    model.groups[0].shading = Shading::CURVED;
    setup.models.restPose3D = true;
    // The normals of a circle through the corners. Each side then is a cubic curve whose inner control points
    // stand 4/3 off it, which at the samples 0.4 and 0.6 along it comes to 0.96.
    model.normals.clear();
    for (PolyFaceCorner& corner : model.faces[0].Corners()) {
        corner.normal = corner.vertex;
        model.normals.push_back(NormalizeVector(model.positions[corner.vertex]));
    }
    // 4 + 0.96 units are 49.6 pixels, so the shape runs from about 50.4 to 149.6. The corners
    // themselves stay at 4, 4.
    EXPECT_EQ(RenderedArea(), (Rect{51, 51, 99, 99}));
    EXPECT_EQ(At(4.5f, 4.5f), kBackground);
}

TEST_F(ModelDraw, MirrorAndDoubleSidedAddTheirCopies) {
    PolyModel& model = SquareModel({4, 0, 0});
    AddFace(model, {{1, 5, 0}});
    AddFace(model, {{2, 7, 0}, {5, 7, 0}});
    model.colors[0] = model.colors[1] = model.colors[2] = model.colors[3] = {0, 255, 0};
    setup.models.lighting = true;
    SetLightPosition({0, 0, -900});
    SetLightAmbient({});
    Render();
    EXPECT_EQ((std::array{At(-4, 0), At(-1, 5), At(-3, 7)}),
              (std::array{kBackground, kBackground, kBackground}));

    model.groups[0].mirror = true;
    Render();
    // The copies lie mirrored at x = 0 and are lit like the originals, although mirroring reverses
    // the order of a face's corners.
    for (const Vec2 point : {Vec2{4, 0}, Vec2{1, 5}, Vec2{3, 7}}) {
        EXPECT_THAT(At(point.x, point.y), IsColor(200, 200, 200));
        EXPECT_THAT(At(-point.x, point.y), IsColor(200, 200, 200));
    }

    model.placement.angles = kHalfTurn;
    Render();
    EXPECT_EQ(At(-4, 0), kBackground);
    // The back is lit as a front, has the corners' colours, and stays with its face whatever the pose.
    model.groups[0].doubleSided = true;
    Pose(model, {.position = {0, -6, 0}});
    setup.models.restPose3D = true;
    Render();
    EXPECT_THAT(At(-4, 0), IsColor(0, 255, 0));
    EXPECT_EQ(At(-4, -6), kBackground);
}

TEST_F(ModelDraw, TheLightFallsByItsAngleAndGlintsOnSpecularGroups) {
    PolyModel& model = SquareModel({}, 0.2f);
    model.groups[0].color = {200, 100, 0, 255};
    setup.models.lighting = true;
    SetLightAmbient({0.1f, 0.1f, 0.2f});
    const auto litFrom = [&](Vec3 position) {
        SetLightPosition(position);
        Render();
        return At(0, 0);
    };
    const Vec3 sixtyDegreesOff{0, 100 * std::numbers::sqrt3_v<float>, -100};
    // Light from straight ahead counts in full: 200 + 0.1 * 255 is 225. The ambient part is added
    // without the group's colour, so blue is 51 although the group has none.
    EXPECT_THAT(litFrom({0, 0, -500}), IsColor(225, 125, 51));
    // The cosine of 60 degrees halves the diffuse part and not the ambient one: 100 + 25 and 50 +
    // 25.
    EXPECT_THAT(litFrom(sixtyDegreesOff), IsColor(125, 75, 51));
    EXPECT_THAT(litFrom({0, 0, 500}), IsColor(25, 25, 51));
    // At a distance of 1100 the light no longer reaches the model, and its ambient part is gone
    // with it.
    EXPECT_THAT(litFrom({0, 0, -1100}), IsColor(0, 0, 0));

    // Half way between the light and the eye is 30 degrees off, and cos(30) ^ 20 is 0.056.
    model.groups[0].specular = true;
    model.groups[0].specularColor = {0, 100, 200};
    EXPECT_THAT(litFrom({0, 0, -500}), IsColor(225, 225, 251));
    // 0.056 * 100 adds about 6 to green's 75, and 0.056 * 200 about 11 to blue's 51.
    EXPECT_THAT(litFrom(sixtyDegreesOff), IsColor(125, 81, 62));

    model.groups[0].specular = false;
    SetLightDiffuse({0.5f, 0.0f, 0.0f});
    // An uneven scale changes the length of the normals too. They must count with length 1, or red
    // would not be 0.5 * 200 + 25 = 125.
    model.placement.scale = {9, 9, 0.01f};
    EXPECT_THAT(litFrom({0, 0, -500}), IsColor(125, 25, 51));
    model.draw.lighting = false;
    EXPECT_EQ(litFrom({0, 0, 500}), (Rgba{200, 100, 0}));
}

TEST_F(ModelDraw, ToonShadingPicksTheRampByTheAngleToTheLightAndLeavesTheHooksAlone) {
    Image ramp({1, 3});
    ramp.pixels = {kRed, kGreen, kBlue};
    // Enlarging without blending gives the three colours 30 rows apiece, with no mixtures between
    // them.
    ASSERT_TRUE(
        EnableToonShader(folder.Put("ramp.png", media::EncodePng(media::ResampleNearest(ramp, {8, 90})))));
    SquareModel().groups[0].shading = Shading::FLAT;
    setup.models.lighting = true;
    setup.drawScene = [] { DrawLine3D({{-5, 5, 0}, {0, 0, 0}}, {{5, 5, 0}, kWhite}); };

    // Light from the front picks the top of the ramp, from the side its middle and from behind its
    // bottom, and the group's grey of 200 multiplies the result.
    const std::pair<Vec3, Rgba> cases[] = {{{0, 0, -500}, {200, 0, 0}},
                                           {{0, 500, 0}, {0, 200, 0}},
                                           {{500, 0, 0}, {0, 200, 0}},
                                           {{0, 0, 500}, {0, 0, 200}}};
    for (const auto& [light, expected] : cases) {
        SetLightPosition(light);
        Render();
        EXPECT_EQ(At(0, 0), expected);
        // The hook's line runs from black to white and is plain grey half way, so the ramp has not
        // touched it.
        EXPECT_THAT(At(0, 5), IsColor(128, 128, 128));
    }
}

TEST_F(ModelDraw, TheWeightViewColoursBySharesInTheSelectedBone) {
    PolyModel& model = SquareModel({}, 4);
    GiveTextureEntry(model);
    ASSERT_TRUE(LoadPolyModelTexture(*scene, 0, 1, QuarterImage()));
    model.bones.resize(6);
    model.weights.assign(4, {2, 5, 0.25f});
    model.displayMode = DisplayMode::WEIGHTS;
    const auto colorFor = [&](int bone) {
        setup.models.selectedBone = bone;
        Render();
        return At(-2, 2);
    };
    // 196 * 0.25 is 49 and 196 * 0.75 is 147: red stands for the first bone's share and blue for
    // the second's, whichever of the two is selected. A bone without a share in the corner gives
    // grey.
    EXPECT_EQ(colorFor(2), (Rgba{49, 0, 147}));
    EXPECT_EQ(colorFor(5), (Rgba{49, 0, 147}));
    EXPECT_EQ(colorFor(3), (Rgba{196, 196, 196}));
    setup.models.texturedWeights = true;
    EXPECT_EQ(colorFor(2), (Rgba{49, 0, 0}));

    setup.models.texturedWeights = false;
    model.groups[0].doubleSided = true;
    model.placement.angles = kHalfTurn;
    // The backs do tell the two bones apart, with red for the first and white for the second.
    EXPECT_EQ(colorFor(2), kRed);
    EXPECT_EQ(colorFor(5), kWhite);
    model.placement = {};
    // Bones 2 and 5 no longer exist, and the corners now count wholly as bone 0's.
    model.bones.resize(1);
    EXPECT_EQ(colorFor(0), (Rgba{196, 0, 0}));
}

TEST_F(ModelDraw, AnOutlineShowsOnlyAroundTheModel) {
    // Two sides back to back, whose normals point outwards from the middle as a ball's do.
    PolyModel& model = SquareModel({3, 0, 0});
    // The corners run the other way round than the first square's, so this side faces away from
    // the eye.
    AddFace(model, {{1, -2, 0}, {5, -2, 0}, {5, 2, 0}, {1, 2, 0}});
    model.normals.clear();
    for (PolyFace& face : model.faces) {
        for (PolyFaceCorner& corner : face.Corners()) {
            corner.normal = corner.vertex;
            const Vec3 outwards = (model.positions[corner.vertex] - Vec3{3, 0, 0}) * 0.5f;
            model.normals.push_back(outwards + Vec3{0, 0, corner.vertex < 4 ? -0.01f : 0.01f});
        }
    }
    setup.models.restPose3D = true;
    model.draw = {.outline = true, .normalOffsetFactor = 9.0f};
    // The normals measure 1 in x and in y, and the factor 9 pushes the outline about 4.5 pixels
    // outwards on either side: 40 + 9 is 49.
    EXPECT_EQ(RenderedArea(), (Rect{106, 76, 49, 49}));
    EXPECT_EQ(At(3, 0), kGroupGrey);
    EXPECT_EQ(At(5.2f, 0), kBlack);
    model.groups[0].mirror = true;
    Render();
    EXPECT_EQ(At(-5.2f, 0), kBlack);
}

TEST_F(ModelDraw, TheVertexBufferModesAgreeOnAPosedModel) {
    // It has faces across two pairs of bones, more than 32 pairs, and shares of 0.
    PolyModel& model = scene->polyModels[0].emplace(FullModel(1600));
    // A share of 0 for boneA leaves the vertex wholly to the second bone, here bone 0, though
    // boneA is still named.
    for (size_t vertex = 0; vertex < model.weights.size(); ++vertex) {
        if (model.positions[vertex].x > 2.0f)
            model.weights[vertex] = {model.weights[vertex].boneA, 0, 0.0f};
    }
    model.placement = {.position = {0, -5, 0}, .angles = {20, 0, 0}, .scale = {0.5f, 0.5f, 0.5f}};
    GiveTextureEntry(model);
    ASSERT_TRUE(LoadPolyModelTexture(*scene, 0, 1, QuarterImage()));
    const auto renderAt = [&](int motionFrame) {
        model.playhead.frame = motionFrame;
        return Render();
    };
    const auto difference = [](const Image& a, const Image& b) {
        int count = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i)
            count += !testing::Value(a.pixels[i], IsColor(b.pixels[i].r, b.pixels[i].g, b.pixels[i].b));
        return count;
    };
    const Image atRest = renderAt(0);
    const Image bent = renderAt(30);
    // If the pose hardly moved the model, the modes below could agree without posing it properly.
    ASSERT_GT(difference(atRest, bent), 1000);

    for (const PolyVertexBufferMode mode : {VBMODE_GROUP_LISTS, VBMODE_WELDED, VBMODE_BONE_PAIRS}) {
        SetPolyModelVertexBufferMode(model, mode);
        EXPECT_LT(difference(renderAt(0), atRest), 10) << static_cast<int>(mode);
        EXPECT_LT(difference(renderAt(30), bent), 10) << static_cast<int>(mode);
    }
}

TEST_F(ModelDraw, BuffersKeepTheirGroupsTurnTheirNormalsAndFollowARebuild) {
    PolyModel& model = SquareModel({-4, 0, 0}, 1);
    model.groups.push_back({.color = {0, 255, 0, 255}});
    AddSquare(model, {0, 0, 0}, 1, 1);
    // 0.5 is the sine of half the angle, so the bone turns by 60 degrees about y. Its cosine of
    // 0.5 makes 128 of 255 below.
    Pose(model, {.rotation = {0, 0.5f, 0, std::sqrt(0.75f)}});
    setup.models.lighting = true;
    SetLightPosition({0, 0, -900});
    SetLightAmbient({});

    // The bone turns the faces by 60 degrees, which a welded model's normals do not follow.
    const std::pair<PolyVertexBufferMode, int> cases[] = {
        {VBMODE_ARRAYS, 128}, {VBMODE_WELDED, 255}, {VBMODE_BONE_PAIRS, 128}, {VBMODE_GROUP_LISTS, 128}};
    for (const auto& [mode, green] : cases) {
        SetPolyModelVertexBufferMode(model, mode);
        Render();
        EXPECT_THAT(At(0, 0), IsColor(0, green, 0)) << static_cast<int>(mode);
    }

    model.groups[1].color = {255, 0, 0, 255};
    // The buffers were built with the old colour, so the change is followed by a request to
    // rebuild them. Hiding the group further down makes no new request.
    model.rebuildBuffers = true;
    Render();
    EXPECT_THAT(At(0, 0), IsColor(128, 0, 0));
    model.groups[1].shading = Shading::HIDDEN;
    Render();
    EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(ModelDraw, LooseEndsAndHugeNumbersDrawAsHarmlessDefaults) {
    PolyModel& model = SquareModel();
    // These are close to the largest float, about 3.4e38, so adding two of them gives infinity.
    // The group -4 does not exist, and the next face has no corners.
    AddFace(model, {{3e38f, 0, 5}, {0, -3e38f, 5}, {3e38f, 3e38f, 3e38f}}, -4);
    AddFace(model, {});
    model.uvs.clear();
    model.colors.clear();
    model.normals.clear();
    // Group 31, bone 65535, texture 30 and shading 77 are beyond what the model or the enum has,
    // and the corners still refer to the lists cleared above.
    model.faces[0].group = 31;
    model.weights.assign(model.weights.size(), {900, 65535, 0.5f});
    model.groups[0] = {.texture = 30, .shading = Shading{77}, .doubleSided = true};
    model.draw = {.vertexColors = true, .outline = true};
    model.color = {3e38f, 255, -1, 255};
    model.shadow.mode = ShadowMode::STENCIL;
    for (const int mode : {0, 1, 2, 3}) {
        SetPolyModelVertexBufferMode(model, static_cast<PolyVertexBufferMode>(mode));
        // First without posing it, so that its skin is missing the first time.
        RenderScene(*scene, setup);
        Render();
        // The model's colour is limited to 0 to 255, so 3e38 gives 255 and -1 gives 0, and a
        // missing corner colour counts as white.
        EXPECT_EQ(At(0, 0), (Rgba{255, 255, 0})) << mode;
    }
}

TEST_F(ModelDraw, ObjectPartsFollowTheirPivotsWithTexturesOfTheirOwn) {
    Object3D& object = scene->objects3D[2].emplace();
    object.parts.resize(4);
    for (Object3DPart& part : object.parts) {
        part.loaded = part.shown = true;
        AddSquare(part.model, {}, 1);
    }
    object.parts[1].pivot = {4, 0, 0};
    // Part 2 hangs on part 1, so the pivots add up and its square lies about 4, 4.
    object.parts[2].parent = 1;
    object.parts[2].pivot = {0, 4, 0};
    object.parts[3].shown = false;
    GiveTextureEntry(object.parts[2].model);
    ASSERT_TRUE(LoadObject3DPartTexture(*scene, 2, 2, 1, QuarterImage()));

    Render();
    // Part 0 is loaded and shown like part 1, yet its square at the origin is not drawn.
    EXPECT_EQ(At(0, 0), kBackground);
    EXPECT_EQ(At(4, 0), kGroupGrey);
    EXPECT_THAT(At(3.5f, 4.5f), IsColor(255, 0, 0));
    setup.models.objects3D = false;
    EXPECT_EQ(RenderedArea(), Rect{});
}

}  // namespace
}  // namespace qz
