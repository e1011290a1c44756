/*
 * Reads what follows the header in each layout of a model file and brings it to the present form
 * of the model. The layouts share the mesh and group readers, and the older ones are then adjusted
 * for what they lack. Fields are read strictly in sequence, so even unused ones have to be skipped
 * by their exact size. Failures are left in the reader for the caller to find.
 */
#include "model/formats/qzp_bodies.h"

#include "model/formats/mesh_fields.h"
#include "model/formats/motion_fields.h"
#include "model/formats/qzm.h"

namespace qz {
namespace {

// Braces evaluate their elements from left to right, which the order of these reads depends on;
// function arguments would not guarantee it. ReadTableSizes relies on the same rule.
PolyFaceCorner ReadCorner(ByteReader& in) {
    return {in.U16(), in.U16(), in.U16(), in.U16()};
}

constexpr FaceLayout kQuads{ReadCorner};
// Lets a face list up to 255 corners.
constexpr FaceLayout kAnyPolygons{ReadCorner, std::numeric_limits<uint8_t>::max()};

struct TableSizes {
    int vertices = 0;
    int normals = 0;
    int colors = 0;
    int uvs = 0;
};

TableSizes ReadTableSizes(ByteReader& in) {
    return {ReadTableSize(in), ReadTableSize(in), ReadTableSize(in), ReadTableSize(in)};
}

void ReadTables(ByteReader& in, PolyModel& model, TableSizes sizes) {
    // ReadVec3 is also called with a second argument, so the lambda fixes the form with one.
    const auto readVec3 = [](ByteReader& from) { return ReadVec3(from); };
    model.positions = ReadList(in, sizes.vertices, readVec3);
    model.normals = ReadList(in, sizes.normals, readVec3);
    ReadColorsAndUvs(in, model, sizes.colors, sizes.uvs);
}

// From the table sizes to the textures.
void ReadMesh(ByteReader& in, StoredQzp& model, VertexWeight (*readWeight)(ByteReader&) = ReadWeight,
              FaceLayout faces = kQuads) {
    ReadTables(in, model, ReadTableSizes(in));
    // The weights have no count of their own: there is one for each position, so the positions
    // must be read first.
    model.weights = ReadList(in, CountOf(model.positions), readWeight);
    model.cutFaces = ReadFaces(in, model, faces);
    ReadTextures(in, model);
}

PolyGroup ReadGroupV2003030(ByteReader& in) {
    PolyGroup group = ReadBasicGroup(in);
    group.reserved = in.I32();
    group.mirror = in.Flag();
    group.specular = in.Flag();
    // The channels of a new group's colour are handed to ReadChannel one by one. The file has no
    // alpha.
    const Rgba kSpecular = PolyGroup{}.specularColor;
    group.specularColor = {ReadChannel(in, kSpecular.r), ReadChannel(in, kSpecular.g),
                           ReadChannel(in, kSpecular.b)};
    return group;
}

// Here doubleSided comes last and there is no specular data, so the specular fields keep the
// values of a new group.
PolyGroup ReadGroupV2002100(ByteReader& in) {
    PolyGroup group;
    ReadGroupTexture(in, group);
    ReadGroupSurface(in, group);
    ReadGroupProjection(in, group);
    group.reserved = in.I32();
    group.mirror = in.Flag();
    group.doubleSided = in.Flag();
    return group;
}

PolyGroup ReadGroupV2001010(ByteReader& in) {
    PolyGroup group;
    ReadGroupTexture(in, group);
    ReadGroupProjection(in, group);
    return group;
}

PolyGroup ReadGroupV2002000(ByteReader& in) {
    // The flag precedes the group in the file, but ReadGroupV2001010 returns a new group, so it is
    // held until that exists.
    const bool doubleSided = in.Flag();
    PolyGroup group = ReadGroupV2001010(in);
    group.doubleSided = doubleSided;
    return group;
}

// Of these bones only the tree and the rest pose are of use: their keys were of another kind.
void ReadBonesV2003030(ByteReader& in, PolyModel& model, size_t keyCount) {
    // The size of one key that is skipped: with 10 frames, 360 bytes are passed over in each bone.
    constexpr size_t kKeyBytes = 36;
    std::vector<PolyBone> bones = ReadList(in, in.Count(kMaxBones), [&](ByteReader&) {
        in.Skip(kWordBytes);
        PolyBone bone{in.Text(kLongField), in.Index(kMaxBones)};
        in.Skip(keyCount * kKeyBytes);
        return bone;
    });
    // The rest poses follow as a second run after the last bone record, in the same order.
    for (PolyBone& bone : bones) {
        bone.rest.position = ReadVec3(in);
        in.Skip(3 * kWordBytes);
        bone.rest.scale = ReadVec3(in, kUnitScale);
    }
    ReplaceUnlessEmpty(model.bones, std::move(bones));
    SettleParents(in, model.bones);
}

// Before groups had a colour, the corners gave it, and their UVs stood as they were stored.
void AdoptColorlessGroups(PolyModel& model) {
    model.draw.vertexColors = true;
    for (PolyGroup& group : model.groups)
        group.projection = UvProjection::HAND_EDITED;
}

// In the first versions a texture replaced the corners' colours instead of being tinted by them.
void WhitenTexturedCorners(PolyModel& model) {
    for (const PolyFace& face : model.faces) {
        const int texture = model.groups[GroupIndexOf(model, face)].texture;
        // Without a texture in use there is nothing to replace the colours, so they stay.
        if (!IsIndexOf(texture, model.textures) || !model.textures[texture].used)
            continue;
        for (const PolyFaceCorner& corner : face.Corners()) {
            // The entry in the colour table is reset, not the corner's index, so corners that
            // share the entry change together.
            if (IsIndexOf(corner.color, model.colors))
                model.colors[corner.color] = {};
        }
    }
}

void ReadBodyOf2001(ByteReader& in, StoredQzp& model, VertexWeight (*readWeight)(ByteReader&)) {
    in.Skip(kWordBytes);
    ReadMesh(in, model, readWeight, kAnyPolygons);
    ReadGroups(in, model, ReadGroupV2001010);
    model.color = ReadColor(in);
    // Both adjustments come after the reads because they go through the groups, faces, textures
    // and colours.
    AdoptColorlessGroups(model);
    WhitenTexturedCorners(model);
}

void ReadBodySince2002(ByteReader& in, StoredQzp& model, PolyGroup (*readGroup)(ByteReader&)) {
    ReadMesh(in, model);
    ReadGroups(in, model, readGroup);
    model.color = ReadColor(in);
    // ReadQzpV2003030 goes on reading from here, so this word has to be passed.
    in.Skip(kWordBytes);
}

}  // namespace

void ReadQzpV2005000(ByteReader& in, StoredQzp& model) {
    ReadMesh(in, model);
    ReadGroups(in, model, ReadGroupV2003030);
    model.draw = ReadDrawFlags(in);
    ReadSkeleton(in, model, ReadTransform3D);
}

// The layout is that of 2005000, but of each track only the first key's frame is kept. Keys at
// frames 4, 10 and 20 become one key at frame 4 with default values, and an empty track stays
// empty.
void ReadQzpV2004002(ByteReader& in, StoredQzp& model) {
    ReadQzpV2005000(in, model);
    for (PolyBone& bone : model.bones) {
        for (int motion = 0; motion < CountOf(model.motions); ++motion) {
            if (KeyTrack<BoneKey3D>& track = bone.tracks.Edit(motion); !track.empty())
                track = {BoneKey3D{.frame = track.front().frame}};
        }
    }
}

void ReadQzpV2003030(ByteReader& in, StoredQzp& model) {
    ReadBodySince2002(in, model, ReadGroupV2003030);
    model.motions[0].length = ReadMotionLength(in);
    // The frame list stands before the bones, and its size tells ReadBonesV2003030 how many keys
    // to skip in each.
    const std::vector<int> frames = ReadList(in, ReadOpenCount(in), std::mem_fn(&ByteReader::I32));
    ReadBonesV2003030(in, model, frames.size());
    // Needs a bone 0 whose track for motion 0 already holds a key.
    if (!frames.empty())
        model.bones[0].tracks.Edit(0).front().frame = frames.front();
    ReadMotionsAndSounds(in, model);
    // The other motions are dropped, yet they had to be read to reach the sounds and the draw
    // flags behind them.
    model.motions.resize(1);
    // One more word per frame lies before the draw flags.
    in.Skip(frames.size() * kWordBytes);
    model.draw = ReadDrawFlags(in);
}

void ReadQzpV2002100(ByteReader& in, StoredQzp& model) {
    ReadBodySince2002(in, model, ReadGroupV2002100);
}

void ReadQzpV2002020(ByteReader& in, StoredQzp& model) {
    ReadBodySince2002(in, model, ReadGroupV2002000);
    AdoptColorlessGroups(model);
}

void ReadQzpV2001060(ByteReader& in, StoredQzp& model) {
    ReadBodyOf2001(in, model, ReadWeight);
}

void ReadQzpV2001010(ByteReader& in, StoredQzp& model) {
    // These weights lack the last field, which is set to false.
    ReadBodyOf2001(in, model, [](ByteReader& from) {
        return VertexWeight{from.U16(), from.U16(), from.F32(), false};
    });
    for (PolyBone& bone : model.bones)
        bone.name = PolyBone{}.name;
}

void ReadQzpV2000080(ByteReader& in, StoredQzp& model) {
    in.Skip(2 * kWordBytes);
    // The flag is needed only after the faces, where the texture's name and projection follow if
    // it is set.
    const bool textured = in.Flag();
    in.Skip(kWordBytes);
    const TableSizes sizes = ReadTableSizes(in);
    in.Skip(sizeof(uint16_t));  // A face count, which the one before the faces overrules.
    ReadTables(in, model, sizes);
    // This layout stores no weights, so each vertex gets the full weight.
    model.weights.assign(model.positions.size(), {.weight = 1.0f, .automatic = false});
    model.cutFaces = ReadFaces(in, model, kAnyPolygons);
    if (textured) {
        model.textures.push_back({true, in.Text(kShortField)});
        // Counts on the new texture landing at index 1, so the list must hold exactly one entry
        // before it.
        model.groups[0].texture = 1;
        ReadGroupProjection(in, model.groups[0]);
    }
    AdoptColorlessGroups(model);
    WhitenTexturedCorners(model);
}

}  // namespace qz
