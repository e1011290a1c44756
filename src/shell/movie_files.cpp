#include "shell/movie_files.h"

#include <algorithm>

#include "base/text.h"
#include "shell/folders.h"

namespace qz {
namespace {

// A name from another system may use either separator.
std::string_view FileNameOf(std::string_view stored) {
    return stored.substr(stored.find_last_of("/\\") + 1);
}

Path PathFromData(const Path& path) {
    return path.lexically_normal().lexically_relative(Folders().data.lexically_normal());
}

// Empty where the way does not fit.
std::string WayFromData(const Path& path, size_t field = kShortField) {
    const Path way = PathFromData(path);
    if (way.empty() || way == ".")
        return {};
    std::string text = way.generic_string();
    std::ranges::replace(text, '/', '\\');
    return FitsField(text, field) ? text : std::string();
}

// In the folder below the data folder that the file was picked from.
std::optional<Path> InPickedFolder(std::string_view folder, std::string_view stored) {
    if (folder.empty())
        return std::nullopt;
    const std::optional<Path> picked = FindStoredFolder(Folders().data, folder);
    return picked ? FindStoredFile(*picked, FileNameOf(stored)) : std::nullopt;
}

// Where a movie that was moved with its files finds them.
std::optional<Path> BesideTheMovie(const Path& movieFolder, std::string_view stored) {
    return movieFolder.empty() ? std::nullopt : FindStoredFile(movieFolder, FileNameOf(stored));
}

// A whole path, or a way from the data folder.
std::optional<Path> AsStored(std::string_view stored) {
    return FindStoredFile(Folders().data, stored);
}

std::optional<Path> InTheData(std::string_view stored) {
    return FindStoredFile(Folders().data, FileNameOf(stored));
}

std::optional<Path> Normal(const std::optional<Path>& found) {
    return found ? std::optional(found->lexically_normal()) : std::nullopt;
}

}  // namespace

// An item keeps a name in its own folder, so a file of that name in the data folder is only a namesake, to
// be taken when neither that folder nor the movie's holds the name.
std::optional<Path> FindMovieItemFile(const Path& movieFolder, std::string_view folder,
                                      std::string_view name) {
    if (name.empty())
        return std::nullopt;
    std::optional<Path> found = InPickedFolder(folder, name);
    if (!found)
        found = BesideTheMovie(movieFolder, name);
    if (!found)
        found = AsStored(name);
    return Normal(found ? found : InTheData(name));
}

// What these keep names the file itself, so it comes before a namesake beside the movie.
std::optional<Path> FindMovieFile(const Path& movieFolder, std::string_view folder, std::string_view stored) {
    if (stored.empty())
        return std::nullopt;
    std::optional<Path> found = InPickedFolder(folder, stored);
    if (!found)
        found = AsStored(stored);
    if (!found)
        found = BesideTheMovie(movieFolder, stored);
    return Normal(found ? found : InTheData(stored));
}

std::string StoredFolderOf(const Path& picked) {
    return WayFromData(picked);
}

std::string StoredMovieWayOf(const Path& chosen, const Path& movieFolder) {
    const Path folder = chosen.parent_path().lexically_normal();
    const bool nearby = folder == Folders().data.lexically_normal() ||
                        (!movieFolder.empty() && folder == movieFolder.lexically_normal());
    return nearby ? std::string() : WayFromData(chosen);
}

std::string StoredMediaPathOf(const Path& chosen) {
    const Path way = PathFromData(chosen);
    const bool below = !way.empty() && *way.begin() != "..";
    std::string stored = below ? WayFromData(chosen, kLongField) : std::string();
    return stored.empty() ? chosen.string() : stored;
}

}  // namespace qz
