#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/paths.h"

// Where the movie editor finds the files that a movie names again.
namespace qz {

struct MovieFolders {
    std::map<std::string, Path> picked;  // By file name: the folder that it was chosen from.
};

// Remembers the folder of a file that the user chose. Gives the name to store.
std::string RememberPicked(MovieFolders& folders, const Path& chosen);

// A stored name, or a whole path, looked for as it stands, then in the folder that it was picked from, in the
// movie's folder, and in the data folder. Nothing when none holds it.
std::optional<Path> FindMovieFile(const MovieFolders& folders, const Path& movie, const Path& data,
                                  std::string_view stored);

}  // namespace qz
