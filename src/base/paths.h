#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qz {

using Path = std::filesystem::path;

// The text after the last dot of the file's name; empty without one.
std::string GetFileExtension(const Path& path);

// Ignores case. The extension is given without its dot.
bool HasExtension(const Path& path, std::string_view extension);

// Whether this is a regular file that can be read.
bool FileExists(const Path& path);

// These go by a name that a document holds: as written, then ignoring case, with '\' as a separator.
std::optional<Path> FindStoredFile(const Path& folder, std::string_view storedName);
std::optional<Path> FindStoredFolder(const Path& folder, std::string_view storedName);

}  // namespace qz
