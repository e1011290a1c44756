/*
 * Finds the files and folders that stored names refer to. FindStored tries the name as written,
 * then walks it step by step with FindEntry, and the caller's predicate has the last word on the
 * result. Errors of the file system count as not found and are not thrown.
 */
#include "base/paths.h"

#include <algorithm>

#include <unistd.h>

#include "base/text.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// Of several entries that differ only in case the exact one wins, then the first by name.
std::optional<Path> FindEntry(const Path& folder, const Path& name) {
    std::error_code error;
    // This also settles the steps "." and "..", which a directory listing leaves out.
    if (fs::exists(folder / name, error))
        return folder / name;

    // The listing comes in no particular order, so keeping the smallest path makes the choice
    // repeatable.
    std::optional<Path> found;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Built from the folder as given, so an empty folder does not put "./" before the result.
        const Path candidate = folder / entry->path().filename();
        if (EqualsIgnoringCase(candidate.filename().native(), name.native()) &&
            (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

std::optional<Path> FindStored(const Path& folder, std::string_view storedName,
                               bool (*isWanted)(const Path&)) {
    if (isWanted(folder / storedName))
        return folder / storedName;

    // "Tex\Wood.BMP" becomes the steps "Tex" and "Wood.BMP", which can match tex/wood.bmp.
    std::string separated(storedName);
    std::ranges::replace(separated, '\\', '/');
    std::optional<Path> found = folder;
    for (const Path& step : Path(separated)) {
        found = FindEntry(*found, step);
        if (!found)
            return std::nullopt;
    }
    return isWanted(*found) ? found : std::nullopt;
}

}  // namespace

std::string GetFileExtension(const Path& path) {
    const std::string name = path.filename();
    // A leading dot counts as well: ".bmp" has the extension "bmp" here, while path::extension
    // would give none.
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool HasExtension(const Path& path, std::string_view extension) {
    return EqualsIgnoringCase(GetFileExtension(path), extension);
}

bool FileExists(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && access(path.c_str(), R_OK) == 0;
}

std::optional<Path> FindStoredFile(const Path& folder, std::string_view storedName) {
    return FindStored(folder, storedName, FileExists);
}

std::optional<Path> FindStoredFolder(const Path& folder, std::string_view storedName) {
    return FindStored(folder, storedName, [](const Path& path) {
        std::error_code error;
        return fs::is_directory(path, error);
    });
}

}  // namespace qz
