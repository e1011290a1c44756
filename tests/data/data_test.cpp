/*
 * Checks the models and pictures under QUAZIBO_DATA_FOLDER by what can be measured in them:
 * facing, closed surfaces, contact with the ground and transparency. LoadModel and LoadImage
 * dereference what they read at once, so the tests need those files in place. IsClosed and
 * BoundsOf then reduce faces and points to values that can be compared.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/files.h"
#include "model/bounds.h"
#include "model/formats/qzp.h"
#include "model/poly_model_pose.h"
#include "platform/media/image_files.h"

namespace qz {
namespace {

PolyModel LoadModel(const std::string& name) {
    return ReadQzp(*ReadFile(Path(QUAZIBO_DATA_FOLDER) / "System" / (name + ".QZP")))->model;
}

Image LoadImage(const std::string& name) {
    return *media::DecodeImage(*ReadFile(Path(QUAZIBO_DATA_FOLDER) / name));
}

Bounds BoundsOf(const std::vector<Vec3>& positions) {
    Bounds bounds;
    for (const Vec3 position : positions)
        bounds.Add(position);
    return bounds;
}

// Whether every edge is run along once in each direction.
bool IsClosed(const PolyModel& model) {
    std::multiset<std::pair<int, int>> edges;
    for (const PolyFace& face : model.faces) {
        for (int corner = 0; corner < face.cornerCount; ++corner)
            edges.emplace(face.corners[corner].vertex, face.corners[(corner + 1) % face.cornerCount].vertex);
    }
    // The multiset keeps an edge run twice the same way, so its reverse counts two and fails.
    // Edges go by vertex index, not position. Without the empty check a model with no faces would
    // pass, as all_of holds for an empty range.
    return !edges.empty() && std::ranges::all_of(edges, [&](auto edge) {
        return edges.count({edge.second, edge.first}) == 1;
    });
}

TEST(InstallationData, PrimitivesFaceOutwards) {
    for (const std::string name : {"３角形", "４角形"})
        EXPECT_EQ(LoadModel("プリミティブ/" + name).faces.at(0).normal, (Vec3{0, 0, -1})) << name;
    for (const std::string name : {"立方体", "球", "円柱", "円錐"}) {
        const PolyModel solid = LoadModel("プリミティブ/" + name);
        EXPECT_TRUE(IsClosed(solid)) << name;
        // A positive product means that the normal points away from the origin, which tells
        // outside from inside only for a solid that surrounds the origin.
        for (const PolyFace& face : solid.faces)
            EXPECT_GT(DotVec3(face.normal, solid.positions[face.corners[0].vertex]), 0.0f) << name;
    }
    EXPECT_EQ(LoadModel("プリミティブ/立方体").faces.size(), 6u);
}

TEST(InstallationData, TheCharacterWalksOnTheGround) {
    PolyModel character = LoadModel("コリジョンキャラ");
    EXPECT_TRUE(IsClosed(character));
    EXPECT_FALSE(LoadImage("System/" + character.textures.at(1).name).pixels.empty());
    EXPECT_NEAR(BoundsOf(character.positions).maximum.y, 15.0f, 0.5f);

    const auto sole =
        std::ranges::min_element(character.positions, {}, &Vec3::y) - character.positions.begin();
    std::vector<Vec3> path;
    // The loop variable is the playhead itself, so each step changes the pose that SkinPolyModel
    // works out.
    for (int& frame = character.playhead.frame; frame < character.motions[0].length; ++frame) {
        SkinPolyModel(character);
        EXPECT_NEAR(BoundsOf(character.skin.positions).minimum.y, 0.0f, 0.1f) << frame;
        path.push_back(character.skin.positions[sole]);
    }
    EXPECT_GT(BoundsOf(path).Extent().z, 2.0f);
}

TEST(InstallationData, PicturesSuitHowTheyAreDrawn) {
    const Image ramp = LoadImage("System/Toon.JPG");
    EXPECT_GT(ramp.pixels.front().g, ramp.pixels.back().g + 50);

    const Image explosion = LoadImage("爆発.png");
    ASSERT_EQ(explosion.size, (Size{64, 64}));
    EXPECT_EQ(explosion.At(32, 32).a, 255);
    // Alpha is not negative, so a sum of zero means that both the top row and the left column are
    // fully transparent.
    for (int along = 0; along < 64; ++along)
        EXPECT_EQ(explosion.At(along, 0).a + explosion.At(0, along).a, 0);
}

}  // namespace
}  // namespace qz
