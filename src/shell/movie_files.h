#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

// Where the files that a movie names are found again. A movie stores names: an item keeps the folder that its
// file was picked from beside the name, a sound and the music keep their way from the data folder, and the
// next movie keeps its name, or its path from the data folder when it lies elsewhere.
namespace qz {

// These give nothing when no place holds the file.
//
// An item's file: its name looked for in `folder` below the data folder, then beside the movie, then in the
// data folder (as it stands, which may be a whole path, and by its last step).
std::optional<Path> FindMovieItemFile(const Path& movieFolder, std::string_view folder,
                                      std::string_view name);
// A sound, the music or the next movie: the stored name looked for in `folder` below the data folder, then as
// it stands (a whole path, or a way from the data folder), then beside the movie, then in the data folder.
std::optional<Path> FindMovieFile(const Path& movieFolder, std::string_view folder, std::string_view stored);

// The folder to store for a file picked in `picked`: its way from the data folder, with `\` between the
// steps. Empty for the data folder itself, and where the way does not fit the field.
std::string StoredFolderOf(const Path& picked);

// For the next movie: its way from the data folder where neither the movie's folder nor the data folder holds
// it and the way fits the field. Empty where the file's name is to be stored.
std::string StoredMovieWayOf(const Path& chosen, const Path& movieFolder);

// For the music and a sound: the file's way from the data folder, with `\` between the steps, where it lies
// below that folder and the way fits the field; otherwise its whole path, so that no user's folder is kept
// that need not be.
std::string StoredMediaPathOf(const Path& chosen);

}  // namespace qz
