/*
 * Builds six basic shapes, each as a model of its own that lies between -kHalf and kHalf on every
 * axis. The flat ones and the cube are put together from polygons, the round ones are turned on
 * the lathe, and Named finishes each of them.
 */
#include "primitives.h"

#include "shapes.h"

namespace qz {
namespace {

// A primitive is added at 20 pixels to the unit whatever the zoom, so this makes it 80 pixels across.
constexpr float kHalf = 2.0f;
constexpr int kSides = 12;

// Faces the front.
PolyModel MakeFlat(std::initializer_list<Vec2> outline) {
    PolyModel model;
    std::vector<ShapeCorner> corners;
    for (const Vec2 point : outline)
        corners.push_back({AddVertex(model, ToVec3(point * kHalf)), Vec2{1 + point.x, 1 - point.y} * 0.5f});
    AddPolygon(model, corners);
    return model;
}

PolyModel MakeCube() {
    PolyModel model;
    // Vertices 0 to 3 are the front, clockwise from the top left, and each vertex n + 4 lies
    // straight behind vertex n.
    for (const float z : {-kHalf, kHalf}) {
        for (const Vec2 point : {Vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})
            AddVertex(model, {point.x * kHalf, point.y * kHalf, z});
    }
    // Each face lists its corners clockwise as seen from outside, from the one that takes the
    // texture's top left. A changed order would turn the face or its picture round.
    constexpr uint16_t kFaces[][kMaxCorners] = {{0, 1, 2, 3}, {1, 5, 6, 2}, {5, 4, 7, 6},
                                                {4, 0, 3, 7}, {4, 5, 1, 0}, {3, 2, 6, 7}};
    for (const auto& [a, b, c, d] : kFaces)
        AddPolygon(model, {{a, {0, 0}}, {b, {1, 0}}, {c, {1, 1}}, {d, {0, 1}}});
    return model;
}

PolyModel MakeRound(const Profile& profile) {
    PolyModel model;
    AddLathe(model, profile, kSides, {MakeScalingMatrix(kUnitScale * kHalf)});
    return model;
}

PolyModel Named(std::string name, PolyModel model) {
    model.name = std::move(name);
    // Relies on a new PolyModel having a group already.
    model.groups[0].projection = UvProjection::HAND_EDITED;
    return model;
}

}  // namespace

std::vector<PolyModel> MakePrimitives() {
    return {
        Named("３角形.QZP", MakeFlat({{0, 1}, {1, -1}, {-1, -1}})),
        Named("４角形.QZP", MakeFlat({{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})),
        Named("立方体.QZP", MakeCube()),
        Named("球.QZP", MakeRound(BallProfile(8))),
        Named("円柱.QZP", MakeRound({{0, 1}, {1, 1}, {1, -1}, {0, -1}})),
        Named("円錐.QZP", MakeRound({{0, 1}, {1, -1}, {0, -1}})),
    };
}

}  // namespace qz
