#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "script/script_program.h"

namespace qz {

// What a source has too many of. The language has no other errors: a line that is not understood compiles to
// no statement.
enum class ScriptOverflow { LINES, LABELS, VARIABLES };

using CompiledScript = std::variant<ScriptProgram, ScriptOverflow>;

// Lines end with '\n'. The variables of an earlier compile stay declared, unless the source's own need their
// room.
CompiledScript CompileSource(std::string_view source, std::span<const std::string> earlierVariables = {});

}  // namespace qz
