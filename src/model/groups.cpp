/*
 * Copies, adds, deletes and mirrors the groups of a mesh. Faces refer to groups, and corners to
 * table entries, by index, so each edit either appends at the end or renumbers what pointed past
 * the change. Limits are tested before the first change, which is why a refusal leaves the model
 * as it was.
 */
#include "model/groups.h"

#include <algorithm>

namespace qz {

bool CopyGroup(Mesh& mesh, int group) {
    if (CountOf(mesh.groups) >= kMaxGroups || !IsIndexOf(group, mesh.groups))
        return false;
    // push_back may be given an element of its own vector, even when it has to reallocate.
    mesh.groups.push_back(mesh.groups[group]);
    return true;
}

bool AddGroup(Mesh& mesh) {
    if (CountOf(mesh.groups) >= kMaxGroups)
        return false;
    // The number is the count before the append: with 3 groups, the new one is number 3.
    mesh.groups.push_back(NewPolyGroup(CountOf(mesh.groups)));
    return true;
}

bool DeleteGroup(Mesh& mesh, int group) {
    if (CountOf(mesh.groups) <= 1 || !IsIndexOf(group, mesh.groups))
        return false;
    mesh.groups.erase(mesh.groups.begin() + group);
    for (PolyFace& face : mesh.faces) {
        // Deleting group 2 of 4 sends the faces of 2 to 1 and those of 3 to 2. When group 0 goes,
        // its faces stay at 0 and those of 1 join them there.
        if (face.group > 0 && face.group >= group)
            --face.group;
    }
    return true;
}

// Only the group's live faces count, but the tables count whole, because MirrorGroup doubles them.
// Normals are not part of the result, so MirrorGroup tests them itself.
MeshGrowth MirrorGrowth(const PolyModelContent& model, int group) {
    const auto inGroup = [&model, group](const PolyFace& face) {
        return face.live && GroupIndexOf(model, face) == group;
    };
    return {.faces = static_cast<int>(std::ranges::count_if(model.faces, inGroup)),
            .vertices = CountOf(model.positions),
            .colors = CountOf(model.colors),
            .uvs = CountOf(model.uvs)};
}

namespace {

Vec3 Reflected(Vec3 point) {
    return {-point.x, point.y, point.z};
}

template <typename Entry>
void AppendCopy(std::vector<Entry>& table, const auto& change) {
    // The size is taken first, since the table grows while the loop runs.
    const size_t count = table.size();
    table.reserve(2 * count);
    for (size_t index = 0; index < count; ++index)
        table.push_back(change(table[index]));
}

// Each index raised by the size that its table had.
PolyFace ReflectedFace(const PolyFace& face, PolyFaceCorner offset) {
    const auto raised = [&](PolyFaceCorner corner) {
        return PolyFaceCorner{static_cast<uint16_t>(corner.vertex + offset.vertex),
                              static_cast<uint16_t>(corner.normal + offset.normal),
                              static_cast<uint16_t>(corner.color + offset.color),
                              static_cast<uint16_t>(corner.uv + offset.uv)};
    };
    PolyFace copy = face;
    // A reflection turns the winding round, so the corners are stored in reverse: of four, corner
    // 0 goes to place 3.
    for (int corner = 0; corner < face.cornerCount; ++corner)
        copy.corners[face.cornerCount - 1 - corner] = raised(face.corners[corner]);
    copy.normal = Reflected(face.normal);
    return copy;
}

}  // namespace

bool MirrorGroup(PolyModelContent& model, int group) {
    const MeshGrowth growth = MirrorGrowth(model, group);
    if (!HasRoomFor(model, growth) || 2 * model.positions.size() > kMaxVertices ||
        2 * model.normals.size() > kMaxVertices)
        return false;

    // Taken before the tables grow. With 100 positions, a corner on vertex 7 gets vertex 107 in
    // the copy.
    const PolyFaceCorner offset{
        static_cast<uint16_t>(model.positions.size()), static_cast<uint16_t>(model.normals.size()),
        static_cast<uint16_t>(model.colors.size()), static_cast<uint16_t>(model.uvs.size())};
    const auto same = [](const auto& entry) { return entry; };
    AppendCopy(model.positions, Reflected);
    AppendCopy(model.normals, Reflected);
    // Weights are matched to positions by index, so they have to double along with them.
    AppendCopy(model.weights, same);
    AppendCopy(model.colors, same);
    AppendCopy(model.uvs, same);
    // The copies belong to the same group; without a fixed count the loop would mirror them again
    // without end.
    const int faceCount = CountOf(model.faces);
    for (int face = 0; face < faceCount; ++face) {
        if (model.faces[face].live && GroupIndexOf(model, model.faces[face]) == group)
            model.faces.push_back(ReflectedFace(model.faces[face], offset));
    }
    return true;
}

}  // namespace qz
