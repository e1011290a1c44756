/*
 * Checks that models of the QZP format load the same from many versions, and that the current
 * version survives a write and read. ReadQzp works the normals out anew, while ReadQzpPart keeps
 * the stored ones and so can give the same bytes again. The expected values depend on the version
 * through comparisons, which record where a field entered or left the layout. The last test covers
 * the QZM format, which is read into a model that already exists and so must respect what that
 * model holds.
 */
#include "model/formats/qzp.h"

#include <gmock/gmock.h>

#include "model/formats/qzm.h"
#include "model/formats/sample_files.h"
#include "model/poly_model_pose.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::ElementsAre;

// The normal that the sample's faces give: from corner 0, the edges to corners 1 and 2 are (0, 1,
// 0) and (1, 1, 0), and their cross product is (0, 0, -1).
constexpr Vec3 kFront{0, 0, -1};
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

Transform3D Pose(float x) {
    return {{x, 2, 3}, {0, 0.6f, 0, 0.8f}, {4, 5, 6}};
}

std::vector<MotionInfo> SampleMotions() {
    return {{true, 0, "歩く", 40}, {}, {true, 0, "run", 20}};
}

// Gives the group as the sample of this version should load. The steps overlap: 2002020 is
// double-sided already but still hand-edited, and has the default colour, because stored colours
// start at 2002100.
PolyGroup ExpectedGroup(int version, std::string name, int texture) {
    PolyGroup group{.name = std::move(name),
                    .texture = texture,
                    .projection = version <= 2002020 ? UvProjection::HAND_EDITED : UvProjection::CYLINDER,
                    .projectionOffset = {1, 2},
                    .projectionScale = {3, 4},
                    .doubleSided = version >= 2002000};
    if (version >= 2002100) {
        group.color = {11, 12, 13, 14};
        group.shading = Shading::FLAT;
        group.reserved = 6;
    }
    if (version >= 2003030) {
        group.specular = true;
        group.specularColor = {21, 22, 23};
    }
    return group;
}

TEST(Qzp, EveryVersionGivesTheMesh) {
    for (const int version : kQzpVersions) {
        SCOPED_TRACE(version);
        const auto [model, cutFaces] = *ReadQzp(SampleQzp(version));
        EXPECT_EQ(model.version, version);
        // Up to 2001060 one face is reported as cut, yet the list of faces checked below is the
        // same as for later versions.
        EXPECT_EQ(cutFaces, version <= 2001060 ? 1 : 0);
        EXPECT_EQ(model.positions,
                  (std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {2, 0, 0}}));
        EXPECT_THAT(model.normals, ElementsAre(kFront));
        EXPECT_EQ(model.uvs, (std::vector<Vec2>{{0.25f, 0.5f}, {0.75f, 1}, {0, 0.125f}}));
        EXPECT_THAT(
            model.faces,
            ElementsAre(
                PolyFace{true, 4, {{{0, 0, 0, 0}, {1, 0, 0, 1}, {2, 0, 0, 2}, {3, 0, 0, 1}}}, 0, kFront},
                PolyFace{true, 3, {{{3, 0, 1, 0}, {2, 0, 1, 1}, {4, 0, 1, 2}}}, 1, kFront}));
        EXPECT_THAT(model.textures, ElementsAre(ModelTexture{}, ModelTexture{true, "ソ表.bmp"}));
        // Up to 2001060, colour 0, which the face of the textured group uses, loads as the
        // default. Colour 1 belongs to the face of the plain group and keeps its stored channels.
        EXPECT_EQ(model.colors[0], (version <= 2001060 ? Color{} : Color{10, 20, 30, 40}));
        EXPECT_EQ(model.color, (version > 2000080 && version <= 2003030 ? Color{91, 92, 93, 94} : Color{}));
        // From 2003030 on the flags come from the file. Before that they follow from the version
        // alone, and the second one changes after 2002020.
        EXPECT_EQ(model.draw, (version >= 2003030 ? DrawFlags{false, false, true, 2.5f}
                                                  : DrawFlags{true, version <= 2002020}));
        EXPECT_EQ(model.bones[0].name == "ボーン", version == 2001010 || version == 2001050);
        if (version == 2000080) {
            // The oldest version has no weights, so all five vertices hang wholly from bone 0.
            EXPECT_EQ(model.weights, std::vector(5, VertexWeight{0, 0, 1, false}));
            EXPECT_THAT(model.groups, ElementsAre(ExpectedGroup(version, "グループ 0", 1)));
        } else {
            EXPECT_EQ(model.weights[3], (VertexWeight{1, 0, 0.25f, version >= 2001060}));
            EXPECT_FALSE(model.weights[4].automatic);
            EXPECT_EQ(model.colors[1], (Color{50, 60, 70, 80}));
            EXPECT_THAT(model.groups,
                        ElementsAre(ExpectedGroup(version, "skin", 1), ExpectedGroup(version, "plain", 0)));
        }
    }
}

TEST(Qzp, TheOldestVersionEndsAfterTheFacesWithoutATexture) {
    Bytes file = Replaced(SampleQzp(2000080), Lay(0x7A7A7A7A, 1), Lay(0, 0));
    // Without a texture the file ends at the faces, so the last 29 bytes of the sample have to go
    // too.
    file.resize(file.size() - 29);
    const PolyModel model = ReadQzp(file)->model;
    EXPECT_THAT(model.textures, ElementsAre(ModelTexture{}));
    EXPECT_EQ(model.groups[0].texture, 0);
    // With a texture the same version loads this colour as the default; without one the stored
    // channels stay.
    EXPECT_EQ(model.colors[0], (Color{10, 20, 30, 40}));
}

TEST(Qzp, OnlyTheCurrentVersionKeepsItsKeys) {
    const PolyModel current = ReadQzp(SampleQzp())->model;
    EXPECT_EQ(current.motions, SampleMotions());
    const PolyBone& arm = current.bones.at(1);
    EXPECT_EQ(arm.name, "腕");
    EXPECT_EQ(arm.rest, Pose(1));
    EXPECT_THAT(arm.tracks[0], ElementsAre(BoneKey3D{5, Pose(2)}, BoneKey3D{25, Pose(3)}));
    EXPECT_THAT(arm.tracks[1], ElementsAre());
    EXPECT_THAT(arm.tracks[2], ElementsAre(BoneKey3D{7, Pose(4)}));

    PolyBone resting = arm;
    // The keys of arm are at frames 5 and 25, and at 7. Version 2004002 gives one key for each of
    // these tracks, at the first frame and with the default pose, so the key at 25 is gone.
    resting.tracks.Edit(0) = {{5}};
    resting.tracks.Edit(2) = {{7}};
    const PolyModel previous = ReadQzp(SampleQzp(2004002))->model;
    EXPECT_EQ(previous.motions, SampleMotions());
    EXPECT_THAT(previous.bones, ElementsAre(current.bones[0], resting));

    const PolyModel older = ReadQzp(SampleQzp(2003030))->model;
    EXPECT_THAT(older.motions, ElementsAre(SampleMotions()[0]));
    EXPECT_THAT(older.bones[0].tracks[0], ElementsAre(BoneKey3D{4}));
    // This version gives a rest position and a scale, but no rotation, and the keys of the bone
    // are dropped.
    EXPECT_EQ(older.bones.at(1), (PolyBone{"腕", 0, {.position = {1, 2, 3}, .scale = {4, 5, 6}}}));
    EXPECT_THAT(older.reserved, ElementsAre(7, 8, 9));
    EXPECT_THAT(older.sounds, ElementsAre("なし", "step.wav"));
}

TEST(Qzp, APartKeepsItsNormalsAndSoWritesItsFileAgain) {
    const PolyModel part = *ReadQzpPart(SampleQzp());
    // ReadQzp gives kFront for the same file. The stored (0, 1, 0) has to survive here, or the
    // bytes compared below would differ.
    EXPECT_THAT(part.normals, ElementsAre(Vec3{0, 1, 0}));
    EXPECT_EQ(part.faces[1].normal, kFront);
    EXPECT_EQ(*WriteQzp(part), SampleQzp());

    EXPECT_TRUE(ReadQzpPart(SampleQzp(2003030)));
    EXPECT_EQ(ReadQzpPart(SampleQzp(2002100)).Error(), (FileError{FileFault::TOO_OLD, 2002100}));
}

TEST(Qzp, ModelsFromEmptyToFullComeBackWhole) {
    PolyModel full = FullModel();
    full.textures.resize(kMaxTextures, {true, "ソ表.bmp"});
    full.groups.resize(kMaxGroups, {.name = std::string(255, 'g'), .mirror = true});
    full.motions.resize(kMaxMotions, FirstMotion());
    // The track holds three times kMaxKeys, which limits neither the writer nor the reader.
    full.bones[5].tracks.Edit(99).resize(3 * kMaxKeys);
    // EXPECT_EQ would try to print both models when they differ; comparing them first keeps a
    // failure short.
    for (const PolyModel& model : {PolyModel{}, full})
        EXPECT_TRUE(ReadQzp(*WriteQzp(model))->model == model);
}

TEST(Qzp, LooseEndsLoadAndDoNoHarm) {
    PolyModel model = ReadQzp(SampleQzp())->model;
    model.uvs.clear();
    model.colors.clear();
    model.positions[0].x = kNan;
    // Bone 700 does not exist and the weight is no number. The call of SkinPolyModel below has to
    // cope with what becomes of this.
    model.weights[1] = {700, 9, kNan};
    model.faces[0].group = kMaxGroups - 1;
    // Group kMaxGroups - 1 is the highest that is kept, even though the model has no such group.
    // kMaxGroups turns into 0, and does so in the writer, because a live face that is stored with
    // it makes the reader refuse the file.
    model.faces[1].group = kMaxGroups;
    // The corner points at vertex 500, which is missing. That is allowed only because the face is
    // not live, and it comes back unchanged.
    model.faces.push_back({.live = false, .cornerCount = 3, .corners = {{{500}}}});
    model.groups[0] = {.texture = -4, .shading = Shading{9}, .projection = UvProjection{7}};
    // The sample has bones 0 and 1 only, so parent 2 points past the end and loads as 0, the root.
    model.bones[1].parent = 2;
    model.bones[1].rest = {{kNan, 0, 0}, {kNan, 0, 0, kNan}, {kNan, 1, 1}};

    PolyModel read = ReadQzp(*WriteQzp(model))->model;
    EXPECT_EQ(read.positions[0], Vec3{});
    EXPECT_EQ(read.faces[0].group, kMaxGroups - 1);
    EXPECT_EQ(read.faces[1].group, 0);
    EXPECT_EQ(read.faces.at(2), model.faces[2]);
    EXPECT_EQ(read.groups[0], (PolyGroup{.texture = -4, .projection = UvProjection::HAND_EDITED}));
    EXPECT_EQ(read.bones[1].parent, 0);
    EXPECT_EQ(read.bones[1].rest, Transform3D{});
    SkinPolyModel(read);
    EXPECT_EQ(read.skin.positions[1], read.positions[1]);

    // The shortest model has empty lists throughout and must equal a new one.
    const Bytes noLists = Lay(Header("QZP", 2005000), Shorts(0, 0, 0, 0, 0, 0), 0, 1, 0, 0, 1.f, 0, 0);
    EXPECT_EQ(ReadQzp(noLists)->model, PolyModel{});
}

TEST(Qzm, ReplacesTheListsAndLeavesTheKeys) {
    PolyModel model = FullModel(1);
    model.motions.resize(5, {true, 0, "old", 33});
    model.playhead.motion = 4;
    const PolyModel before = model;

    const Bytes file = SampleQzm();
    // A file that is one byte short must fail before anything in the model is touched, so the
    // reader cannot fill the model as it goes.
    EXPECT_FALSE(ReadQzm(ByteSpan(file).first(file.size() - 1), model));
    EXPECT_EQ(model, before);
    EXPECT_EQ(model.reserved, before.reserved);

    ASSERT_TRUE(ReadQzm(file, model));
    // Entry 1 is unused in the file, so it loses its flag but keeps the old name and length.
    // Entries 3 and 4 are gone, because the file's list is three long.
    EXPECT_THAT(model.motions,
                ElementsAre(SampleMotions()[0], MotionInfo{false, 0, "old", 33}, SampleMotions()[2]));
    EXPECT_THAT(model.sounds, ElementsAre("なし", "step.wav"));
    EXPECT_EQ(model.bones, before.bones);
    // The playhead stood at motion 4, which no longer exists, so it goes back to 0.
    EXPECT_EQ(model.playhead.motion, 0);
    EXPECT_EQ(*WriteQzm(model), file);

    ASSERT_TRUE(ReadQzm(Lay(Header("QZM", 2002040), 25, 0, 0, 0, 1, 0, 0), model));
    // The 25 in the file becomes the length of motion 0, while its name stays the one that the
    // model had.
    EXPECT_THAT(model.motions, ElementsAre(MotionInfo{false, 0, "歩く", 25}));
    EXPECT_THAT(model.sounds, ElementsAre("なし"));
}

}  // namespace
}  // namespace qz
