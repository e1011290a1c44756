/*
 * Turns script text into a program in two passes. The first collects labels, block ends and
 * variables from all lines, so that the second can resolve a name wherever it is defined. The
 * second makes one statement per line, even for lines that do nothing, because jumps and block
 * ends are stored as line numbers and the interpreter uses them as statement indexes. The
 * interpreter reads operands by the field numbers chosen here, so the two must change together.
 */
#include "script/compiler.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "script/key_names.h"
#include "script/tokenizer.h"

namespace qz {
namespace {

using enum ScriptOpcode;

using NameTable = std::map<std::string_view, int>;

// What is known of the whole source before its first statement is compiled.
struct ScriptCompiler {
    std::vector<ScriptSourceLine> lines;
    NameTable labels;     // To their lines.
    NameTable variables;  // To their numbers.
    // Ascending, because the lines are scanned in order; the binary search in BlockEndAfter needs
    // that.
    std::vector<int> endLines;
};

constexpr std::string_view kDeclaration = "Var";
constexpr std::string_view kBlockEnd = "End";

// In the order of ScriptOperator and of ScriptComparison.
constexpr std::string_view kOperatorSigns = "=+-*/%";
constexpr std::string_view kComparisonSigns = "=><";

// `Var` maps to NONE so that a declaration isn't taken for a formula; DeclareVariables does its
// work. `End` has no entry, and as a line of one token it gets an empty statement from
// CompileFormula.
const std::map<std::string_view, ScriptOpcode> kKeywords{
    {kDeclaration, NONE},
    {"If", IF},
    {"Font", FONT},
    {"ImgLoad", IMG_LOAD},
    {"ImgDraw", IMG_DRAW},
    {"PolyLoad", POLY_LOAD},
    {"PolyPos", POLY_POS},
    {"PolyAng", POLY_ANG},
    {"PolySize", POLY_SIZE},
    {"PolyLight", POLY_LIGHT},
    {"PolyMotion", POLY_MOTION},
    {"PolyVB", POLY_VB},
    {"CameraS", CAMERA_S},
    {"CameraE", CAMERA_E},
    {"LightPos", LIGHT_POS},
    {"Key", KEY},
    {"Folder", FOLDER},
    {"Go", GO},
    {"ScreenDraw", SCREEN_DRAW},
};

bool IsLabel(const ScriptSourceLine& line) {
    return line.tokens[0].starts_with('*');
}

// Which of the signs the token starts with; their count when it is none.
int SignOf(std::string_view token, std::string_view signs) {
    // `find` gives npos for an absent sign, which `min` cuts to the count: in "=><", "<" gives 2
    // and "!" gives 3.
    return static_cast<int>(std::min(token.empty() ? signs.size() : signs.find(token[0]), signs.size()));
}

// A negative number is one too.
bool IsOperator(std::string_view token) {
    return IsIndexOf(SignOf(token, kOperatorSigns), kOperatorSigns);
}

int VariableAt(const ScriptCompiler& compiler, const ScriptSourceLine& line, int token) {
    if (token >= line.tokenCount || IsOperator(line.tokens[token]))
        return kNoVariable;
    const auto found = compiler.variables.find(line.tokens[token]);
    return found == compiler.variables.end() ? kNoVariable : found->second;
}

// Makes operands of these tokens: each is a variable, or else a number.
void TakeOperands(const ScriptCompiler& compiler, const ScriptSourceLine& line,
                  std::initializer_list<int> tokens, ScriptStatement& statement) {
    for (const int token : tokens) {
        // For `PolyPos 0 x 5 z`, with x as variable 0 and z as variable 2, references[2] becomes
        // 0, arguments[3] becomes 5 and references[4] becomes 2.
        statement.references[token] = VariableAt(compiler, line, token);
        if (statement.references[token] == kNoVariable)
            statement.arguments[token] = ParseFloat(line.tokens[token]);
    }
}

// Blocks don't nest. One without an end is the next line alone.
int BlockEndAfter(const ScriptCompiler& compiler, int line) {
    const auto end = std::ranges::upper_bound(compiler.endLines, line);
    return end == compiler.endLines.end() ? line + 2 : *end;
}

ScriptStatement CompileFormula(const ScriptCompiler& compiler, const ScriptSourceLine& line) {
    const auto& tokens = line.tokens;
    // Anything but a known variable in front leaves the default statement, as does a line that
    // matches neither form below.
    const int target = VariableAt(compiler, line, 0);
    ScriptStatement statement;
    if (target == kNoVariable)
        return statement;

    if (line.tokenCount == 3 && IsOperator(tokens[1])) {
        statement.opcode = ASSIGN;
        // The target's number is an argument here, while the arithmetic form holds it as a
        // reference; Execute reads each from its own place.
        statement.arguments[0] = target;
        statement.arguments[2] = ParseFloat(tokens[2]);
    } else if (line.tokenCount == 5 && tokens[1] == "=" && !IsOperator(tokens[2]) && IsOperator(tokens[3]) &&
               !IsOperator(tokens[4])) {
        statement.opcode = ARITHMETIC;
        statement.references[0] = target;
        TakeOperands(compiler, line, {2, 4}, statement);
        statement.arguments[3] = SignOf(tokens[3], kOperatorSigns);
        // Program files have this token's number even when it names a variable.
        statement.arguments[4] = ParseFloat(tokens[4]);
    }
    return statement;
}

ScriptStatement CompileJump(const ScriptCompiler& compiler, std::string_view label) {
    // Labels are stored with their star, so the jump must give it too: `Go *loop` finds the line
    // that starts with `*loop`.
    const auto found = compiler.labels.find(label);
    if (found == compiler.labels.end())
        return {};
    return {.opcode = GO, .arguments = {0.0f, static_cast<float>(found->second)}};
}

ScriptStatement CompileCommand(const ScriptCompiler& compiler, int lineNumber, ScriptOpcode opcode) {
    const ScriptSourceLine& line = compiler.lines[lineNumber];
    const auto& tokens = line.tokens;
    ScriptStatement statement{opcode};
    auto& arguments = statement.arguments;
    switch (opcode) {
    case IF:
        TakeOperands(compiler, line, {1, 3}, statement);
        // An unknown sign gives 3, for which Holds returns true, so the block is entered.
        arguments[2] = SignOf(tokens[2], kComparisonSigns);
        arguments[4] = BlockEndAfter(compiler, lineNumber);
        break;
    case KEY:
        // An unknown name becomes the key of value 0 and doesn't cancel the statement: the host is
        // still asked about that key.
        arguments[1] = static_cast<int>(ScriptKeyNamed(tokens[1]).value_or(ui::Key{}));
        arguments[2] = BlockEndAfter(compiler, lineNumber);
        break;
    case GO:
        return CompileJump(compiler, tokens[1]);
    case FONT:
        // The position goes to fields 0 and 1, one below the token numbers, and Execute reads it
        // there.
        return {opcode, {ParseFloat(tokens[1]), ParseFloat(tokens[2])}, std::string(tokens[3])};
    case FOLDER:
        return {opcode, {}, std::string(tokens[1])};
    case IMG_LOAD:
        return {opcode, {ParseFloat(tokens[1])}, std::string(tokens[2])};
    case POLY_LOAD:
        return {opcode, {0.0f, ParseFloat(tokens[1])}, std::string(tokens[2])};
    case IMG_DRAW:
        // The handle and the second coordinate are read as plain numbers; only the first
        // coordinate can come from a variable.
        arguments[1] = ParseInt(tokens[1]);
        TakeOperands(compiler, line, {2}, statement);
        arguments[3] = ParseInt(tokens[3]);
        break;
    case POLY_POS:
    case POLY_ANG:
    case POLY_SIZE:
        arguments[1] = ParseFloat(tokens[1]);
        TakeOperands(compiler, line, {2, 3, 4}, statement);
        break;
    case POLY_LIGHT:
    case POLY_MOTION:
    case POLY_VB:
        arguments[1] = ParseFloat(tokens[1]);
        TakeOperands(compiler, line, {2}, statement);
        break;
    case CAMERA_S:
    case CAMERA_E:
    case LIGHT_POS:
        TakeOperands(compiler, line, {1, 2, 3}, statement);
        break;
    default:
        break;
    }
    return statement;
}

ScriptStatement CompileStatement(const ScriptCompiler& compiler, int lineNumber) {
    const ScriptSourceLine& line = compiler.lines[lineNumber];
    if (IsLabel(line))
        return {LABEL};
    const auto keyword = kKeywords.find(line.tokens[0]);
    return keyword == kKeywords.end() ? CompileFormula(compiler, line)
                                      : CompileCommand(compiler, lineNumber, keyword->second);
}

// Of two labels of one name the first counts.
void CollectLabelsAndEnds(ScriptCompiler& compiler) {
    for (int number = 0; number < CountOf(compiler.lines); ++number) {
        const ScriptSourceLine& line = compiler.lines[number];
        if (IsLabel(line))
            compiler.labels.emplace(line.tokens[0], number);
        else if (line.tokens[0] == kBlockEnd)
            compiler.endLines.push_back(number);
    }
}

// A variable is known on every line, above its declaration too.
NameTable DeclareVariables(std::span<const std::string> earlier, std::span<const ScriptSourceLine> lines) {
    // A new name's number is the count so far, and emplace ignores a known name. With the earlier
    // names a and b, then `Var b` and `Var c`, c becomes 2, so the numbers have no gaps.
    NameTable variables;
    for (const std::string& name : earlier)
        variables.emplace(name, CountOf(variables));
    for (const ScriptSourceLine& line : lines) {
        if (line.tokens[0] == kDeclaration)
            variables.emplace(line.tokens[1], CountOf(variables));
    }
    return variables;
}

}  // namespace

CompiledScript CompileSource(std::string_view source, std::span<const std::string> earlierVariables) {
    // One line above the limit is asked for, so that a source that is too long can be told from
    // one that just fits.
    ScriptCompiler compiler{.lines = TokenizeScript(source, kMaxScriptLines + 1)};
    CollectLabelsAndEnds(compiler);
    compiler.variables = DeclareVariables(earlierVariables, compiler.lines);
    // When earlier names and the source's own are too many together, the earlier ones are dropped
    // and numbering starts again, so leftovers alone can't cause an overflow.
    if (CountOf(compiler.variables) > kMaxScriptVariables)
        compiler.variables = DeclareVariables({}, compiler.lines);

    if (CountOf(compiler.lines) > kMaxScriptLines)
        return ScriptOverflow::LINES;
    if (CountOf(compiler.labels) > kMaxScriptLabels)
        return ScriptOverflow::LABELS;
    if (CountOf(compiler.variables) > kMaxScriptVariables)
        return ScriptOverflow::VARIABLES;

    ScriptProgram program;
    // The table is sorted by name, not by number, so each name is placed at the index of its
    // number. The numbers run from 0 without gaps, and this size fits them exactly.
    program.variables.resize(compiler.variables.size());
    for (const auto& [name, number] : compiler.variables)
        program.variables[number] = name;
    for (int line = 0; line < CountOf(compiler.lines); ++line)
        program.statements.push_back(CompileStatement(compiler, line));
    return program;
}

}  // namespace qz
