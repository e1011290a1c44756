#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qz {

inline constexpr int kMaxScriptLines = 1000;
inline constexpr int kMaxScriptLabels = 100;
inline constexpr int kMaxScriptVariables = 100;

// A line has at most this many tokens, and its statement a field for each.
inline constexpr int kMaxScriptTokens = 5;

// Program files store the numbers of these three enumerations.

enum class ScriptOpcode : int32_t {
    NONE = 0,
    LABEL = 1,
    ASSIGN = 3,
    ARITHMETIC,
    IF,
    FONT,
    IMG_LOAD,
    IMG_DRAW,
    POLY_LOAD,
    POLY_POS,
    POLY_ANG,
    POLY_SIZE,
    POLY_LIGHT,
    POLY_MOTION,
    POLY_VB,
    CAMERA_S,
    CAMERA_E,
    LIGHT_POS,
    KEY,
    FOLDER,
    GO,
    SCREEN_DRAW,
};

enum class ScriptOperator { NONE, ADD, SUBTRACT, MULTIPLY, DIVIDE, REMAINDER };

enum class ScriptComparison { EQUAL, GREATER, LESS, ALWAYS };

inline constexpr int32_t kNoVariable = -1;

// What each opcode keeps in which field is laid out in docs/script-language.md.
struct ScriptStatement {
    ScriptOpcode opcode = ScriptOpcode::NONE;
    std::array<float, kMaxScriptTokens> arguments{};
    std::string text;
    // Of an operand: the variable that stands in for the argument, or kNoVariable. 0 where there is none.
    std::array<int32_t, kMaxScriptTokens> references{};

    bool operator==(const ScriptStatement&) const = default;
};

// Every variable that a statement names exists, and no jump leads before the first line.
struct ScriptProgram {
    std::vector<std::string> variables;
    std::vector<ScriptStatement> statements;  // One for each line of the source.

    bool operator==(const ScriptProgram&) const = default;
};

}  // namespace qz
