#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "script/script_program.h"

namespace qz {

// The tokens point into the source. Those beyond the count are empty.
struct ScriptSourceLine {
    std::array<std::string_view, kMaxScriptTokens> tokens;
    int tokenCount = 0;
};

// Lines end with '\n'. One of more than 255 bytes of code page 932 continues as the next line. Gives up after
// `maxLines`.
std::vector<ScriptSourceLine> TokenizeScript(std::string_view source, int maxLines);

}  // namespace qz
