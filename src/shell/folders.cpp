/*
 * Works out the folders from the one that the program starts in; file dialogs first open in the
 * data folder, or in the base where that is missing.
 */
#include "shell/folders.h"

namespace qz {
namespace {

bool HasMarker(const Path& folder) {
    return FileExists(folder / "QZ.Lib") || FileExists(folder / "QZ.LibDebug");
}

}  // namespace

FolderState FindFolders(const Path& start) {
    // With a marker in `a/b` alone, starting in `a/b` or in `a/b/c` gives `a`.
    Path base = start;
    if (HasMarker(base))
        base = base.parent_path();
    if (HasMarker(base.parent_path()))
        base = base.parent_path().parent_path();

    const Path data = base / "Data";
    std::error_code error;
    const Path first = is_directory(data, error) ? data : base;
    return {.base = base, .data = data, .current = first, .remembered = first};
}

}  // namespace qz
