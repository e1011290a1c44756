#pragma once

#include "base/paths.h"
#include "shell/module_state.h"

namespace qz {

// The process's own current folder is never changed.
struct FolderState {
    Path base;  // Captures are written here.
    Path data;
    Path current;     // Of the file that was last chosen in any dialog. A save dialog starts here.
    Path remembered;  // Of the file that was last chosen to be opened. An open dialog starts here.
};

// The base folder is the start folder, unless a marker file shows that to lie one or two levels below it.
FolderState FindFolders(const Path& start);

inline FolderState& Folders() {
    return StateOf<FolderState>();
}

// Where a picture or a video goes that the user has given this name.
inline Path CaptureFile(const Path& name) {
    return Folders().base / name.relative_path();
}

// A file that the installation brings, or the settings.
inline Path SystemFile(const Path& name) {
    return Folders().data / "System" / name;
}

}  // namespace qz
