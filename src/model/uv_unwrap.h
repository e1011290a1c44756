#pragma once

#include <bitset>

#include "model/poly_model.h"

namespace qz {

// Lay the UVs of faces out anew from their geometry. The texture editors mark such UVs as hand-edited
// afterwards, so that no projection overwrites them.

// Wraps the texture once round the Y axis over the group's live faces, from its top (v = 0) to its bottom.
// Each triangle of the group gets a fourth corner that repeats its first.
void UnwrapGroupAroundAxis(PolyModel& model, int group);

// Gives each corner of the selected live faces a UV entry of its own, placed as the model's X and Y span
// shows it: the faces whose corner normals all point along +Z on the right half of the texture, the others
// mirrored on the left half.
// The faces that are not selected keep their UVs, and the UV table keeps only the entries that some face
// uses, so it never holds more entries than the faces have corners.
void UnwrapSelectedFacesByPosition(PolyModel& model, const std::bitset<kMaxPolygons>& selectedFaces);

// Writes each corner's UV entry of the selected live faces from the corner's normal: normals that point along
// +Z onto the left half of the texture, the others onto the right half.
void UnwrapSelectedFacesByNormal(PolyModel& model, const std::bitset<kMaxPolygons>& selectedFaces);

}  // namespace qz
