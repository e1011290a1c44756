/*
 * Remembers the folders that files were picked from and searches them to find the files a movie
 * names. Entries go by bare file name, so a later pick of the same name replaces the earlier
 * folder.
 */
#include "stage/movie/movie_media.h"

#include <vector>

namespace qz {

std::string RememberPicked(MovieFolders& folders, const Path& chosen) {
    std::string name = chosen.filename();
    folders.picked[name] = chosen.parent_path();
    return name;
}

std::optional<Path> FindMovieFile(const MovieFolders& folders, const Path& movie, const Path& data,
                                  std::string_view stored) {
    if (stored.empty())
        return std::nullopt;
    const Path asStored(stored);
    if (asStored.is_absolute() && FileExists(asStored))
        return asStored;
    // A path from another system may use either separator.
    const std::string_view fileName = stored.substr(stored.find_last_of("/\\") + 1);
    std::vector<Path> places;
    // The order of places decides between files of the same name: the picked folder wins over the
    // movie's, and that over the data folder.
    if (const auto picked = folders.picked.find(std::string(fileName)); picked != folders.picked.end())
        places.push_back(picked->second);
    if (!movie.empty())
        places.push_back(movie);
    places.push_back(data);
    for (const Path& place : places) {
        if (std::optional<Path> found = FindStoredFile(place, fileName))
            return found;
    }
    return std::nullopt;
}

}  // namespace qz
