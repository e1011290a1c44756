#pragma once

#include <string>

#include "foreign/imported_model.h"

namespace qz {

// How every reader fills its model. What the capacities have no room for is left out and noted.

void AddVertex(ImportedModel& imported, Vec3 position);

// Appends a face whose corners use these vertices. Nothing when it does not fit, or one of them did not.
PolyFace* AddFaceOnVertices(ImportedModel& imported, std::span<const int> vertices);

// Appends four vertices and a face on the first `cornerCount` of them. Nothing when it does not fit.
PolyFace* AddSeparateFace(ImportedModel& imported, const std::array<Vec3, kMaxCorners>& positions,
                          int cornerCount = kMaxCorners);

// Appends an entry that is not yet in use and returns its number, or 0 when the table is full. A name that
// does not fit leaves its entry empty, so that no other texture takes its place.
int AddTextureName(ImportedModel& imported, const std::string& name);

// Puts an entry into use. Returns its number, or 0 when it has no name.
int UseTexture(PolyModel& model, int texture);

// Adds default groups until there are this many, or as many as there can be.
void EnsureGroups(PolyModel& model, int count);

// Puts the face into the group, or into the first one when there can be no group of that number.
void SetFaceGroup(PolyModel& model, PolyFace& face, int group);

// Makes the model whole. A reader that has normals gives one for each vertex, zero where the file has none.
ImportedModel FinishModel(ImportedModel imported);

}  // namespace qz
