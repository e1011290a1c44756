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

std::optional<Path> FindAnywhere(const Path& movieFolder, std::string_view folder, std::string_view stored) {
    if (stored.empty())
        return std::nullopt;
    // The folder that the file was picked from comes first: a namesake elsewhere is another file.
    const Path& data = Folders().data;
    const std::string_view fileName = FileNameOf(stored);
    if (!folder.empty()) {
        if (const std::optional<Path> picked = FindStoredFolder(data, folder)) {
            if (std::optional<Path> found = FindStoredFile(*picked, fileName))
                return found;
        }
    }
    if (std::optional<Path> asStored = FindStoredFile(data, stored))
        return asStored;
    if (!movieFolder.empty()) {
        if (std::optional<Path> found = FindStoredFile(movieFolder, fileName))
            return found;
    }
    return FindStoredFile(data, fileName);
}

}  // namespace

std::optional<Path> FindMovieFile(const Path& movieFolder, std::string_view folder, std::string_view stored) {
    std::optional<Path> found = FindAnywhere(movieFolder, folder, stored);
    return found ? std::optional(found->lexically_normal()) : std::nullopt;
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
