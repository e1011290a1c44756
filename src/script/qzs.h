#pragma once

#include "base/bytes.h"
#include "script/script_program.h"

namespace qz {

// The program as it is handed on: all that running it takes, with every variable at 0. Nothing here reads it.
Bytes WriteQzs(const ScriptProgram& program);

}  // namespace qz
