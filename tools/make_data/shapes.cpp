/*
 * Adds vertices, polygons and solids of revolution to a model. AddLathe makes a ring of vertices
 * for each point of a profile and joins neighbouring rings with faces. Every vertex goes through
 * AddVertex, which applies the piece's placement and then asks it for the weight. Neighbouring
 * faces share vertices, but each corner has its own texture coordinates and colour.
 */
#include "shapes.h"

namespace qz {
namespace {

// How far along the profile each of its points lies, from 0 to 1.
std::vector<float> Progress(const Profile& profile) {
    // Sums up the distances between the points and divides by the total, so the profile must have
    // some length. For (0, 1), (1, 1), (1, -1), (0, -1) the steps are 1, 2 and 1, which gives 0,
    // 0.25, 0.75 and 1.
    std::vector<float> progress{0.0f};
    for (int point = 1; point < CountOf(profile); ++point)
        progress.push_back(progress.back() + GetVectorLength(ToVec3(profile[point] - profile[point - 1])));
    const float length = progress.back();
    for (float& distance : progress)
        distance /= length;
    return progress;
}

// A point on the axis gives a single vertex.
std::vector<uint16_t> AddRing(PolyModel& model, Vec2 point, int sides, const Piece& piece) {
    std::vector<uint16_t> ring;
    // The comparison is exact, so a point meant to lie on the axis needs a radius of precisely 0.
    for (int side = 0; side < (point.x == 0.0f ? 1 : sides); ++side) {
        const Matrix4 turn = MakeRotationMatrixY(-360.0f * side / sides);
        ring.push_back(AddVertex(model, TransformPoint({0.0f, point.y, point.x}, turn), piece));
    }
    return ring;
}

}  // namespace

uint16_t AddVertex(PolyModel& model, Vec3 position, const Piece& piece) {
    model.positions.push_back(TransformPoint(position, piece.placement));
    // One weight goes in for each position, which keeps the two lists in step. The weight is
    // chosen by the position after placement.
    model.weights.push_back(piece.weightAt(model.positions.back()));
    return static_cast<uint16_t>(model.positions.size() - 1);
}

void AddPolygon(PolyModel& model, const std::vector<ShapeCorner>& corners, int group) {
    PolyFace& face = model.faces.emplace_back(PolyFace{.group = group});
    for (const ShapeCorner& corner : corners) {
        // One index serves both lists, so the model must have as many colours as texture
        // coordinates on entry.
        const auto entry = static_cast<uint16_t>(model.uvs.size());
        face.corners[face.cornerCount++] = {.vertex = corner.vertex, .color = entry, .uv = entry};
        model.uvs.push_back(corner.uv);
        model.colors.emplace_back();
    }
}

Profile BallProfile(int bands) {
    // The poles are written out because the sine of 180 degrees is not exactly 0 in floating
    // point, and AddRing would then make a whole ring there.
    Profile profile{{0.0f, 1.0f}};
    for (int band = 1; band < bands; ++band) {
        const float angle = DegreesToRadians(180.0f * band / bands);
        profile.push_back({std::sin(angle), std::cos(angle)});
    }
    profile.push_back({0.0f, -1.0f});
    return profile;
}

void AddLathe(PolyModel& model, const Profile& profile, int sides, const Piece& piece) {
    const std::vector<float> progress = Progress(profile);
    std::vector<std::vector<uint16_t>> rings;
    for (const Vec2 point : profile)
        rings.push_back(AddRing(model, point, sides, piece));

    const auto corner = [&](int ring, int side) {
        // The last side wraps round to the first vertex but keeps u at 1: with 12 sides, side 12
        // is vertex 0 again. This lets the texture close without running backwards over the last
        // face. On a pole the remainder is 0 for every side.
        return ShapeCorner{rings[ring][side % CountOf(rings[ring])],
                           {static_cast<float>(side) / sides, progress[ring]}};
    };
    for (int ring = 0; ring + 1 < CountOf(rings); ++ring) {
        for (int side = 0; side < sides; ++side) {
            std::vector corners{corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1),
                                corner(ring + 1, side)};
            // At a pole two corners are one.
            const auto isSame = [](const ShapeCorner& a, const ShapeCorner& b) {
                return a.vertex == b.vertex;
            };
            // The doubled corners are next to each other, the first two at the upper pole and the
            // last two at the lower, so std::unique finds them and a triangle remains.
            corners.erase(std::unique(corners.begin(), corners.end(), isSame), corners.end());
            AddPolygon(model, corners, piece.group);
        }
    }
}

}  // namespace qz
