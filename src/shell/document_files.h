#pragma once

#include "base/paths.h"
#include "model/poly_model.h"

namespace qz {

// These load a native document into the current scene, with the files that it names. A document that is
// refused has been reported when they return false, and has changed nothing. One whose other files are
// missing or refused is loaded without them.

bool LoadQzmFile(int slot, const Path& path);  // Into the model that the slot must hold.
bool LoadQzbFile(int slot, const Path& path);
bool LoadQzaFile(int slot, const Path& path);
bool LoadObject3DFile(int slot, const Path& path);
bool LoadQzcFile(const Path& path);
bool LoadQzvFile(const Path& path);

// The object and the part must exist. The part's file name is the caller's to set.
bool LoadObject3DPartModel(int slot, int part, const Path& path);

}  // namespace qz
