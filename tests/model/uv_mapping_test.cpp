/*
 * Maps one small group at a time and compares the uvs with values that follow from the corners.
 * Mapped builds a fresh model with a single face for each case, so no case sees the uvs of
 * another.
 */
#include "model/uv_mapping.h"

#include "support/matchers.h"
#include "support/sample_models.h"

namespace qz {
namespace {

using testing::ElementsAre;

std::vector<Vec2> Mapped(const PolyGroup& group, std::initializer_list<Vec3> corners) {
    PolyModel model;
    model.groups = {group};
    AddFace(model, corners);
    AutoMapPolyModelUVs(model, 0);
    std::vector<Vec2> uvs;
    // The corners are read back after the mapping because a triangle may have gained one.
    for (const PolyFaceCorner& corner : model.faces[0].Corners())
        uvs.push_back(model.uvs[corner.uv]);
    return uvs;
}

TEST(UvMapping, PlanarProjectionsSpanTheGroup) {
    const std::initializer_list<Vec3> corners{{-1, -2, 3}, {1, 2, -3}, {0.5f, 0, 0}};
    EXPECT_THAT(Mapped({}, corners), ElementsAre(IsAt(0, 1), IsAt(1, 0), IsAt(0.75f, 0.5f)));
    EXPECT_THAT(Mapped({.projection = UvProjection::TOP}, corners)[0], IsAt(0, 0));
    EXPECT_THAT(Mapped({.projection = UvProjection::SIDE}, corners)[0], IsAt(1, 1));
    // The scale of 2 halves the distance from 0.5, taking (0, 1) to (0.25, 0.75); the offset then
    // lowers u and raises v by 0.1.
    EXPECT_THAT(Mapped({.projectionOffset = {0.1f, 0.1f}, .projectionScale = {2, 2}}, corners)[0],
                IsAt(0.15f, 0.85f));
    EXPECT_THAT(Mapped({.projection = UvProjection::PER_FACE}, corners)[2], IsAt(1, 1));
    EXPECT_THAT(Mapped({.projection = UvProjection::HAND_EDITED}, corners)[0], IsAt(0, 0));
}

TEST(UvMapping, AFlatGroupOrAScaleOfZeroGivesFiniteUvs) {
    // The group has no height and the scale is 0 across; both directions settle on 0.5.
    EXPECT_THAT(Mapped({.projectionScale = {0, 1}}, {{-1, 0, 0}, {1, 0, 1}, {1, 0, 0}})[0], IsAt(0.5f, 0.5f));
    EXPECT_THAT(Mapped({.projection = UvProjection::SPHERE}, {{-1, 0, 0}, {0, 0, -1}, {1, 0, 0}})[1],
                IsAt(0.5f, 0));
}

TEST(UvMapping, AFaceAcrossTheSeamRunsOnPastOne) {
    EXPECT_THAT(
        Mapped({.projection = UvProjection::CYLINDER}, {{1, 0, 1}, {1, 2, 1}, {-1, 2, 1}, {-1, 0, 1}}),
        ElementsAre(IsAt(0.875f, 0.75f), IsAt(0.875f, 0.25f), IsAt(1.125f, 0.25f), IsAt(1.125f, 0.75f)));
}

TEST(UvMapping, APoleTakesANeighboursAngleAndItsTriangleGainsACorner) {
    // The pole (0, 1, 0) has no angle of its own and takes 0.625 from the corner after it.
    EXPECT_THAT(Mapped({.projection = UvProjection::SPHERE}, {{-1, 0, -1}, {0, 1, 0}, {1, 0, -1}}),
                ElementsAre(IsAt(0.375f, 1), IsAt(0.625f, 0), IsAt(0.625f, 1), IsAt(0.375f, 1)));
}

TEST(UvMapping, FlatModelsHaveYDownAndOtherGroupsKeepTheirUvs) {
    BoneModel2D model;
    model.positions = {{-1, -1}, {1, 1}, {50, 50}};
    model.uvs.resize(3, {9, 9});
    // The index 77 lies past the three uvs and must be passed over. The vertex at (50, 50) belongs
    // to group 1 and must not widen the bounds of group 0.
    model.faces = {{.cornerCount = 3, .corners = {{{0, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 0, 77}}}},
                   {.cornerCount = 1, .corners = {{{2, 0, 0, 2}}}, .group = 1}};
    AutoMapBoneModel2DUVs(model, 0);
    EXPECT_THAT(model.uvs, ElementsAre(IsAt(0, 0), IsAt(1, 1), IsAt(9, 9)));
}

}  // namespace
}  // namespace qz
