#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/interpreter.h"

namespace qz {

// Uses every command once, and then starts over.
extern const std::string_view kScriptOfEveryCommand;

// Every name that `Key` knows, with its key's number.
std::vector<std::pair<std::string, int>> ScriptKeyCodes();

// No key is down in it, and nothing that a script asks of it has any effect.
ScriptHost IdleScriptHost();

}  // namespace qz
