/*
 * Lays out texture coordinates from positions or normals, without looking at a group's projection.
 * The wrap round the axis and the layout by normal write into the UV entries that the corners
 * already have. The layout by position builds a new face list and UV table beside the old ones and
 * swaps both in at the end. All three set rebuildBuffers when they are done.
 */
#include "model/uv_unwrap.h"

#include <algorithm>

#include "model/bounds.h"
#include "model/uv_mapping.h"

namespace qz {
namespace {

// The range is tested first because the bitset may have fewer bits than the model has faces.
// `face` has to be an index of the model's faces.
bool IsSelectedLive(const PolyModel& model, const std::bitset<kMaxPolygons>& selected, int face) {
    return face < kMaxPolygons && selected[face] && model.faces[face].live;
}

void SetUv(PolyModel& model, const PolyFaceCorner& corner, Vec2 uv) {
    if (corner.uv < model.uvs.size())
        model.uvs[corner.uv] = uv;
}

// A negative group takes in the live faces of all groups.
Bounds BoundsOfLiveCorners(const PolyModel& model, int group) {
    Bounds bounds;
    for (const PolyFace& face : model.faces) {
        if (!face.live || (group >= 0 && face.group != group))
            continue;
        for (const PolyFaceCorner& corner : face.Corners())
            bounds.Add(model.positions[corner.vertex]);
    }
    return bounds;
}

// The UV table with only the entries that the faces other than the selected ones point at, and those faces
// pointing at them there.
std::vector<Vec2> KeepUvsOfOtherFaces(const PolyModel& model, const std::bitset<kMaxPolygons>& selected,
                                      std::vector<PolyFace>& faces) {
    std::vector<Vec2> kept;
    // Holds the new number of each old entry, or -1 while it is not kept. Corners that shared an
    // entry go on sharing it: entries 7, 3, 7 become 0, 1, 0.
    std::vector<int> renumbered(model.uvs.size(), -1);
    for (int index = 0; index < CountOf(faces); ++index) {
        // Dead faces count as not selected, so their entries are kept too.
        if (IsSelectedLive(model, selected, index))
            continue;
        for (PolyFaceCorner& corner : faces[index].Corners()) {
            if (corner.uv >= model.uvs.size())
                continue;
            if (renumbered[corner.uv] < 0) {
                renumbered[corner.uv] = CountOf(kept);
                kept.push_back(model.uvs[corner.uv]);
            }
            corner.uv = static_cast<uint16_t>(renumbered[corner.uv]);
        }
    }
    return kept;
}

}  // namespace

void UnwrapGroupAroundAxis(PolyModel& model, int group) {
    const Bounds bounds = BoundsOfLiveCorners(model, group);
    for (const PolyFace& face : model.faces) {
        if (!face.live || face.group != group)
            continue;
        for (const PolyFaceCorner& corner : face.Corners()) {
            const Vec3 point = model.positions[corner.vertex];
            SetUv(model, corner,
                  {TurnAboutYAxis(point), DivideOrZero(bounds.maximum.y - point.y, bounds.Extent().y)});
        }
    }
    // Has to wait until the whole group is written, as it compares the u values of a face's
    // corners.
    MendSeamsOfGroup(model, group);
    model.rebuildBuffers = true;
}

void UnwrapSelectedFacesByPosition(PolyModel& model, const std::bitset<kMaxPolygons>& selectedFaces) {
    // Work goes on in a copy, while the model still supplies the old UVs and tells which faces are
    // live.
    std::vector<PolyFace> faces = model.faces;
    std::vector<Vec2> uvs = KeepUvsOfOtherFaces(model, selectedFaces, faces);

    // Measured over all live faces, not just the selected ones, so that faces unwrapped at
    // different times fit together as long as the model's extent stays the same.
    const Bounds bounds = BoundsOfLiveCorners(model, -1);
    const Vec3 extent = bounds.Extent();
    for (int index = 0; index < CountOf(faces); ++index) {
        if (!IsSelectedLive(model, selectedFaces, index))
            continue;
        PolyFace& face = faces[index];
        // One corner normal with a negative z sends the face to the left half; a z of exactly 0
        // still counts as front.
        const bool front = std::ranges::all_of(face.Corners(), [&](const PolyFaceCorner& corner) {
            return EntryOrDefault(model.normals, corner.normal).z >= 0.0f;
        });
        for (PolyFaceCorner& corner : face.Corners()) {
            const Vec3 point = model.positions[corner.vertex];
            // `across` runs from 0 at the greatest x to 0.5 at the least. With x from 0 to 4, a
            // corner at x = 1 gives 0.375: u is 0.875 in front and 0.125 behind.
            const float across = 0.5f * DivideOrZero(bounds.maximum.x - point.x, extent.x);
            // The number is taken before the push, when the size is the index that the new entry
            // will get.
            corner.uv = static_cast<uint16_t>(uvs.size());
            uvs.push_back(
                {front ? 0.5f + across : 0.5f - across, DivideOrZero(bounds.maximum.y - point.y, extent.y)});
        }
    }
    // Faces and table belong together: the corner numbers are valid only for the new table.
    model.faces = std::move(faces);
    model.uvs = std::move(uvs);
    model.rebuildBuffers = true;
}

void UnwrapSelectedFacesByNormal(PolyModel& model, const std::bitset<kMaxPolygons>& selectedFaces) {
    for (int index = 0; index < CountOf(model.faces); ++index) {
        if (!IsSelectedLive(model, selectedFaces, index))
            continue;
        // Position plays no part. A normal along +Z gives (0.25, 0.5), one along -Z (0.75, 0.5),
        // and one straight up has v = 0. The entry is written in place, so it changes for every
        // corner that shares it.
        for (const PolyFaceCorner& corner : model.faces[index].Corners()) {
            const Vec3 normal = EntryOrDefault(model.normals, corner.normal);
            SetUv(model, corner,
                  {(normal.x + 1.0f) * 0.25f + (normal.z < 0.0f ? 0.5f : 0.0f), 0.5f - 0.5f * normal.y});
        }
    }
    model.rebuildBuffers = true;
}

}  // namespace qz
