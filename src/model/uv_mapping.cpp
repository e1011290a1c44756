/*
 * Computes texture coordinates for the faces of one group from vertex positions, by the method
 * that the group's projection selects. The planar, cylinder and sphere mappings share MapCorners,
 * which measures the group before it places a corner; the per-face mapping ignores positions. The
 * wrapped mappings then go through MendSeamsOfGroup, which has to follow because it reads the u
 * values just written. Corners refer to entries of the UV table, so corners that share an entry
 * end up with the UV written last.
 */
#include "model/uv_mapping.h"

#include <algorithm>

#include "model/bounds.h"

namespace qz {
namespace {

// The pointers lead into mesh.faces, so they hold only as long as no face is added or removed.
std::vector<PolyFace*> FacesOf(Mesh& mesh, int group) {
    std::vector<PolyFace*> faces;
    for (PolyFace& face : mesh.faces) {
        if (face.live && face.group == group)
            faces.push_back(&face);
    }
    return faces;
}

// A corner whose entry number lies outside the table is skipped.
void SetUv(Mesh& mesh, const PolyFaceCorner& corner, Vec2 uv) {
    if (corner.uv < mesh.uvs.size())
        mesh.uvs[corner.uv] = {FiniteOr(uv.x, 0.0f), FiniteOr(uv.y, 0.0f)};
}

// Maps each corner by its vertex, as `pointOf` places it, and by the bounds of all those points.
void MapCorners(Mesh& mesh, int group, const auto& pointOf, const auto& uvOf) {
    // Two passes are needed: `uvOf` places a point relative to the bounds, which are complete only
    // after the last corner has been added.
    const std::vector<PolyFace*> faces = FacesOf(mesh, group);
    Bounds bounds;
    for (const PolyFace* face : faces) {
        for (const PolyFaceCorner& corner : face->Corners())
            bounds.Add(pointOf(corner.vertex));
    }
    for (const PolyFace* face : faces) {
        for (const PolyFaceCorner& corner : face->Corners())
            SetUv(mesh, corner, uvOf(pointOf(corner.vertex), bounds));
    }
}

// Maps the x and y of each point. `down` is 1 where y grows downwards as v does, and -1 where it grows
// upwards.
void MapPlanar(Mesh& mesh, int group, float down, const auto& pointOf) {
    const Vec2 offset = mesh.groups[group].projectionOffset;
    const Vec2 scale = mesh.groups[group].projectionScale;
    // With a scale of 1 and no offset, points from x = 2 to x = 6 have centre 4 and extent 4, so u
    // runs from 4 to 5. A group that is flat in one direction gets the same coordinate throughout
    // that direction.
    MapCorners(mesh, group, pointOf, [&](Vec3 point, const Bounds& bounds) {
        const Vec3 center = bounds.Center();
        const Vec3 extent = bounds.Extent();
        // The centre also shifts the texture. Stored offsets make up for that, so it has to stay.
        return Vec2{DivideOrZero(point.x - center.x, extent.x * scale.x) + center.x + 0.5f - offset.x,
                    DivideOrZero(point.y - center.y, extent.y * scale.y) * down + center.y + 0.5f + offset.y};
    });
}

void MapPerFace(Mesh& mesh, int group) {
    // A face with four corners shows the whole texture, a triangle the half with the corners (0,
    // 0), (1, 0) and (1, 1).
    constexpr std::array<Vec2, kMaxCorners> kSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (const PolyFace* face : FacesOf(mesh, group)) {
        for (int corner = 0; corner < face->cornerCount; ++corner)
            SetUv(mesh, face->corners[corner], kSquare[corner]);
    }
}

// The limit is in model units and does not grow with the model.
bool IsOnAxis(Vec3 point) {
    return std::abs(point.x) + std::abs(point.z) < 0.1f;
}

// v is 0 at the group's highest point and 1 at its lowest.
Vec2 SphereUv(Vec3 point, const Bounds& bounds) {
    return {TurnAboutYAxis(point), DivideOrZero(bounds.maximum.y - point.y, bounds.Extent().y)};
}

// The side takes the middle half of the texture, and each cap a quarter.
Vec2 CylinderUv(Vec3 point, const Bounds& bounds) {
    // The centre of a cap is told by the sign of y, not by the bounds. For surfaces,
    // AlignAxisCorners later replaces this u.
    if (IsOnAxis(point))
        return {0.25f, point.y <= 0.0f ? 1.0f : 0.0f};
    const Vec2 uv = SphereUv(point, bounds);
    return {uv.x, uv.y * 0.5f + 0.25f};
}

// A corner on the axis has no angle of its own, so it takes that of a neighbour off the axis.
void AlignAxisCorners(PolyModel& model, const PolyFace& face) {
    // These hold places within the face, not vertex numbers.
    std::vector<int> onAxis;
    std::vector<int> offAxis;
    for (int corner = 0; corner < face.cornerCount; ++corner)
        (IsOnAxis(model.positions[face.corners[corner].vertex]) ? onAxis : offAxis).push_back(corner);

    const auto uvOf = [&](int corner) { return EntryOrDefault(model.uvs, face.corners[corner].uv); };
    for (std::vector<int>* pair : {&onAxis, &offAxis}) {
        // Both lists get exactly two places, filled up with corner 0. That corner may lie on the
        // other side, which is why the loop below tests it again before writing.
        pair->resize(2, 0);
        // Ordering both pairs by u keeps the edges from crossing: beside corners at 0.3 and 0.4,
        // two axis corners with entries of their own get 0.3 and 0.4 in that order.
        if (uvOf((*pair)[1]).x < uvOf((*pair)[0]).x)
            std::swap((*pair)[0], (*pair)[1]);
    }
    for (int place = 0; place < 2; ++place) {
        const PolyFaceCorner& corner = face.corners[onAxis[place]];
        if (IsOnAxis(model.positions[corner.vertex]))
            SetUv(model, corner, {uvOf(offAxis[place]).x, uvOf(onAxis[place]).y});
    }
}

// A face across the seam runs on past u = 1 instead of back over the whole texture.
void BridgeSeam(Mesh& mesh, const PolyFace& face) {
    const auto uvOf = [&](const PolyFaceCorner& corner) { return EntryOrDefault(mesh.uvs, corner.uv); };
    // Without a corner in the last quarter the face does not cross the seam, and its low u values
    // are right as they are.
    if (std::ranges::none_of(face.Corners(),
                             [&](const PolyFaceCorner& corner) { return uvOf(corner).x > 0.75f; }))
        return;
    // A corner at 0.1 beside one at 0.9 moves to 1.1. Its entry is read anew for each corner, so a
    // fourth corner that shares the first one's entry does not move it twice.
    for (const PolyFaceCorner& corner : face.Corners()) {
        if (uvOf(corner).x < 0.25f)
            SetUv(mesh, corner, uvOf(corner) + Vec2{1.0f, 0.0f});
    }
}

void MapAroundAxis(PolyModel& model, int group, Vec2 (*uvOf)(Vec3, const Bounds&)) {
    const auto pointOf = [&](int vertex) { return model.positions[vertex]; };
    MapCorners(model, group, pointOf, uvOf);
    MendSeamsOfGroup(model, group);
}

}  // namespace

float TurnAboutYAxis(Vec3 point) {
    const float angle = std::atan2(point.z, point.x);
    // Shifted by a quarter turn, u is about 0 at +Z, 0.25 at -X, 0.5 at -Z and 0.75 at +X. The
    // last step brings the negative quarter back into range.
    const float turn = (angle < 0.0f ? angle + 6.28318f : angle) * 0.15915507f - 0.25f;
    return turn < 0.0f ? turn + 1.0f : turn;
}

void MendSeamsOfGroup(PolyModel& model, int group) {
    for (PolyFace* face : FacesOf(model, group)) {
        if (!face->IsSurface())
            continue;
        // The copy includes the UV entry number. A face mended before has four corners already, so
        // it does not grow again.
        if (face->cornerCount == 3)
            face->corners[face->cornerCount++] = face->corners[0];
        // Axis corners take their u first, so that BridgeSeam sees the final values and can move
        // them along with their neighbours.
        AlignAxisCorners(model, *face);
        BridgeSeam(model, *face);
    }
}

void AutoMapPolyModelUVs(PolyModel& model, int group) {
    if (!IsIndexOf(group, model.groups))
        return;
    // Set before the switch, as its cases return; it is set even for a hand-edited group.
    model.rebuildBuffers = true;
    // Puts the two chosen axes into the x and y of a flat point, so that one mapping serves all
    // three planes.
    const auto mapPlane = [&](float Vec3::*across, float Vec3::*up) {
        MapPlanar(model, group, -1.0f, [&](int vertex) {
            return Vec3{model.positions[vertex].*across, model.positions[vertex].*up};
        });
    };
    switch (model.groups[group].projection) {
    case UvProjection::FRONT:
        return mapPlane(&Vec3::x, &Vec3::y);
    case UvProjection::TOP:
        return mapPlane(&Vec3::x, &Vec3::z);
    case UvProjection::SIDE:
        return mapPlane(&Vec3::z, &Vec3::y);
    case UvProjection::CYLINDER:
        return MapAroundAxis(model, group, CylinderUv);
    case UvProjection::SPHERE:
        return MapAroundAxis(model, group, SphereUv);
    case UvProjection::PER_FACE:
        return MapPerFace(model, group);
    case UvProjection::HAND_EDITED:
        return;
    }
}

// Here y already grows downwards like v, hence the 1 for `down`. Under other projections the UVs
// stay unchanged.
void AutoMapBoneModel2DUVs(BoneModel2D& model, int group) {
    if (!IsIndexOf(group, model.groups))
        return;
    if (model.groups[group].projection == UvProjection::FRONT)
        MapPlanar(model, group, 1.0f, [&](int vertex) { return ToVec3(model.positions[vertex]); });
    else if (model.groups[group].projection == UvProjection::PER_FACE)
        MapPerFace(model, group);
}

}  // namespace qz
