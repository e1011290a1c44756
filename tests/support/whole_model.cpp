/*
 * Checks a model's inner references first, then writes it as QZP, reads that back and compares the
 * two. The round trip also catches what the direct checks leave out, such as positions that aren't
 * finite.
 */
#include "support/whole_model.h"

#include <gtest/gtest.h>

#include "model/formats/qzp.h"

namespace qz {
namespace {

// A face that isn't live counts as a loose end. Normals are checked only for surfaces, so other
// faces may hold any normal index.
bool IsWholeFace(const PolyModel& model, const PolyFace& face) {
    const auto isWhole = [&](const PolyFaceCorner& corner) {
        return IsIndexOf(corner.vertex, model.positions) && IsIndexOf(corner.color, model.colors) &&
               IsIndexOf(corner.uv, model.uvs) &&
               (!face.IsSurface() || IsIndexOf(corner.normal, model.normals));
    };
    return face.live && IsIndexOf(face.group, model.groups) && std::ranges::all_of(face.Corners(), isWhole);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void ExpectWholeModel(const PolyModel& model) {
    EXPECT_EQ(model.weights.size(), model.positions.size());
    EXPECT_TRUE(std::ranges::all_of(model.normals, IsFinite));
    EXPECT_TRUE(
        std::ranges::all_of(model.faces, [&](const PolyFace& face) { return IsWholeFace(model, face); }));
    for (const PolyGroup& group : model.groups)
        EXPECT_EQ(TextureIndexOf(model, group), group.texture);

    // The reader refuses what exceeds a capacity, and replaces numbers that are not finite.
    const Result<Bytes> saved = WriteQzp(model);
    // ASSERT_TRUE leaves this function at once, so a failed result is never dereferenced; the
    // calling test still runs on.
    ASSERT_TRUE(saved);
    const Result<QzpFile> loaded = ReadQzp(*saved);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->model.positions == model.positions);
    EXPECT_TRUE(loaded->model.uvs == model.uvs);
    EXPECT_TRUE(loaded->model.colors == model.colors);
    // Faces and groups are compared by number only, not by content.
    EXPECT_EQ(loaded->model.faces.size(), model.faces.size());
    EXPECT_EQ(loaded->model.groups.size(), model.groups.size());
}

}  // namespace qz
