#pragma once

#include "model/formats/fields.h"
#include "model/mesh.h"

namespace qz {

// The parts of a mesh as QZP and QZB files hold them.

// The size of a table of positions, normals, colours or UVs.
inline int ReadTableSize(ByteReader& in) {
    return in.Count<uint16_t>(kMaxVertices);
}

void ReadColorsAndUvs(ByteReader& in, Mesh& mesh, int colorCount, int uvCount);

VertexWeight ReadWeight(ByteReader& in);

// How the faces of one format and version are stored.
struct FaceLayout {
    PolyFaceCorner (*readCorner)(ByteReader&) = nullptr;
    int mostCorners = kMaxCorners;
};

// The weights must have been read, as they tell which vertices exist. Returns how many faces had more corners
// than a face keeps.
int ReadFaces(ByteReader& in, Mesh& mesh, FaceLayout layout);

void ReadTextures(ByteReader& in, Mesh& mesh);

// A group is read in steps, of which each version takes its own choice. A mode without a meaning reads as one
// that does no harm.
void ReadGroupTexture(ByteReader& in, PolyGroup& group);  // With the name before it.
void ReadGroupSurface(ByteReader& in, PolyGroup& group);
void ReadGroupProjection(ByteReader& in, PolyGroup& group);
// The three steps above and the double-sided flag: all that a 2D model stores.
PolyGroup ReadBasicGroup(ByteReader& in);
void ReadGroups(ByteReader& in, Mesh& mesh, PolyGroup (*readGroup)(ByteReader&));

DrawFlags ReadDrawFlags(ByteReader& in);

// Everything from the colours to the textures.
void WriteMeshTables(ByteWriter& out, const Mesh& mesh,
                     void (*writeCorner)(ByteWriter&, const PolyFace&, int corner));
void WriteBasicGroup(ByteWriter& out, const PolyGroup& group);
void WriteDrawFlags(ByteWriter& out, const DrawFlags& draw);

}  // namespace qz
