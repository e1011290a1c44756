#pragma once

#include "model/poly_model.h"

namespace qz {

// The edits of a model's groups. Each one that is refused changes nothing.

// Appends a copy of the group. False when the model has as many groups as it can hold.
bool CopyGroup(Mesh& mesh, int group);

// Appends a new group, named after its number. False when there is no room for it.
bool AddGroup(Mesh& mesh);

// Removes the group. Its faces join the group before it, or group 0 when it was the first, and the later
// groups' faces follow their groups down. False when it is the only group.
bool DeleteGroup(Mesh& mesh, int group);

// The tables and faces that mirroring a group would append.
MeshGrowth MirrorGrowth(const PolyModelContent& model, int group);

// Appends a copy of every vertex, normal, colour and UV, reflected in the plane x = 0, and for each live face
// of the group a copy that uses them, facing the other way. The new vertices follow the old ones in the same
// order, as do the new faces. False when the model could not hold them.
bool MirrorGroup(PolyModelContent& model, int group);

}  // namespace qz
