/*
 * Moves the tables of a mesh between its structures and the bytes of a file. The caller picks the
 * steps and their order, and passes in the corner or group function that suits its format. A mode
 * out of range falls back to a harmless one, while a live face with a bad vertex or group fails
 * the reader. The writers put out the fields in the order in which the readers take them, so both
 * sides must change together.
 */
#include "model/formats/mesh_fields.h"

#include "base/text.h"

namespace qz {
namespace {

bool IsGroupNumber(int group) {
    return group >= 0 && group < kMaxGroups;
}

ModelTexture ReadTexture(ByteReader& in) {
    // An unused texture is stored as its flag alone.
    const bool used = in.Flag();
    return {used, used ? in.Text(kShortField) : ""};
}

}  // namespace

void ReadColorsAndUvs(ByteReader& in, Mesh& mesh, int colorCount, int uvCount) {
    mesh.colors = ReadList(in, colorCount, [](ByteReader& entry) { return ReadColor(entry); });
    mesh.uvs = ReadList(in, uvCount, [](ByteReader& from) { return ReadVec2(from); });
}

VertexWeight ReadWeight(ByteReader& in) {
    return {in.U16(), in.U16(), in.F32(), in.Flag()};
}

int ReadFaces(ByteReader& in, Mesh& mesh, FaceLayout layout) {
    int cutFaces = 0;
    mesh.faces = ReadList(in, in.Count<uint16_t>(kMaxPolygons), [&](ByteReader&) {
        PolyFace face{.live = in.Flag()};
        const int storedCorners = in.Count<uint8_t>(layout.mostCorners);
        face.cornerCount = static_cast<uint8_t>(std::min(storedCorners, kMaxCorners));
        for (PolyFaceCorner& corner : face.Corners()) {
            corner = layout.readCorner(in);
            // The corners of a dead face may name vertices that do not exist.
            in.Require(!face.live || IsIndexOf(corner.vertex, mesh.weights));
        }
        // Corners beyond the limit must still be consumed, or the group below would be read from
        // their bytes. A face stored with kMaxCorners + 2 corners runs this loop twice and counts
        // once as cut.
        for (int dropped = kMaxCorners; dropped < storedCorners; ++dropped)
            layout.readCorner(in);
        cutFaces += storedCorners > kMaxCorners ? 1 : 0;
        face.group = in.I32();
        in.Require(!face.live || IsGroupNumber(face.group));
        return face;
    });
    return cutFaces;
}

void ReadTextures(ByteReader& in, Mesh& mesh) {
    ReplaceUnlessEmpty(mesh.textures, ReadList(in, in.Count<uint16_t>(kMaxTextures), ReadTexture));
}

void ReadGroupTexture(ByteReader& in, PolyGroup& group) {
    group.name = in.Text(kLongField);
    group.texture = in.I32();
}

void ReadGroupSurface(ByteReader& in, PolyGroup& group) {
    group.color = ReadColor(in, PolyGroup{}.color);
    const auto shading = in.Number<Shading>();
    group.shading = shading >= Shading::HIDDEN && shading <= Shading::CURVED ? shading : Shading::GOURAUD;
}

void ReadGroupProjection(ByteReader& in, PolyGroup& group) {
    const auto projection = in.Number<UvProjection>();
    group.projection = projection <= UvProjection::PER_FACE ? projection : UvProjection::HAND_EDITED;
    group.projectionOffset = ReadVec2(in);
    group.projectionScale = ReadVec2(in, ToVec2(kUnitScale));
}

PolyGroup ReadBasicGroup(ByteReader& in) {
    PolyGroup group;
    ReadGroupTexture(in, group);
    ReadGroupSurface(in, group);
    ReadGroupProjection(in, group);
    group.doubleSided = in.Flag();
    return group;
}

void ReadGroups(ByteReader& in, Mesh& mesh, PolyGroup (*readGroup)(ByteReader&)) {
    ReplaceUnlessEmpty(mesh.groups, ReadList(in, in.Count(kMaxGroups), readGroup));
}

DrawFlags ReadDrawFlags(ByteReader& in) {
    return {in.Flag(), in.Flag(), in.Flag(), in.F32(DrawFlags{}.normalOffsetFactor)};
}

void WriteMeshTables(ByteWriter& out, const Mesh& mesh,
                     void (*writeCorner)(ByteWriter&, const PolyFace&, int corner)) {
    WriteList(out, mesh.colors);
    WriteList(out, mesh.uvs);
    // No size precedes the colours, UVs and weights, so the caller writes the sizes first. The
    // reader takes as many weights as positions, so those two lists must be equally long.
    for (const VertexWeight& weight : mesh.weights)
        WriteFields(out, weight.boneA, weight.boneB, weight.weight, weight.automatic);

    WriteCount<uint16_t>(out, mesh.faces);
    for (const PolyFace& face : mesh.faces) {
        // The flag takes 32 bits and the corner count one byte, because its type is uint8_t.
        // ReadFaces relies on both, so a wider type for the field would change the format.
        WriteFields(out, face.live, face.cornerCount);
        for (int corner = 0; corner < face.cornerCount; ++corner)
            writeCorner(out, face, corner);
        // Reading accepts a dead face with a group such as -1, which is stored as 0 here. A live
        // face with such a group gets 0 too, since ReadFaces would refuse the number itself.
        out.I32(IsGroupNumber(face.group) ? face.group : 0);
    }

    WriteCount<uint16_t>(out, mesh.textures);
    for (const ModelTexture& texture : mesh.textures) {
        out.Flag(texture.used);
        if (texture.used)
            out.FileName(texture.name, kShortField);
    }
}

void WriteBasicGroup(ByteWriter& out, const PolyGroup& group) {
    out.Text(group.name, kLongField);
    WriteFields(out, group.texture, group.color, group.shading, group.projection, group.projectionOffset,
                group.projectionScale, group.doubleSided);
}

void WriteDrawFlags(ByteWriter& out, const DrawFlags& draw) {
    WriteFields(out, draw.lighting, draw.vertexColors, draw.outline, draw.normalOffsetFactor);
}

}  // namespace qz
