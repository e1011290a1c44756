#pragma once

#include "base/paths.h"
#include "script/interpreter.h"

namespace qz {

// Where a running script's files are looked for: in its current folder, and failing that beside its source.
struct ScriptFolders {
    Path current;
    Path source;
};

// Gives a script the real keyboard, renderer and files. It refers to `folders`, and shows what fails to load.
ScriptHost MakeScriptHost(ScriptFolders& folders);

}  // namespace qz
