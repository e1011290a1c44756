#pragma once

#include <string>
#include <vector>

namespace qz {

// One scene in each form of the X format: text, binary with 32 and 64 bits, and the first two compressed into
// several blocks. It has a template, an unknown object, nested frames, normals, UVs and a referenced
// material.
std::vector<std::string> SampleXScenes();

// The compressed form of a text or binary file.
std::string CompressX(const std::string& file, size_t blockBytes);

}  // namespace qz
