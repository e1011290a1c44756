#pragma once

#include "foreign/imported_model.h"
#include "foreign/x/document.h"

namespace qz {

// Makes one model of all meshes, each where its frames put it. Nothing when there is no triangle, or when the
// references loop or multiply beyond reason.
std::optional<ImportedModel> MergeXMeshes(const XDocument& document);

}  // namespace qz
