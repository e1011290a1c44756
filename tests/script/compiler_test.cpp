/*
 * Follows script source through its stages: the tokenizer cuts lines into at most five tokens,
 * CompileSource turns each line into one statement or reports an overflow, and WriteQzs lays the
 * program out as bytes. Most expectations compare whole statements, whose operands are held as
 * numbers beside references to variables. Source files are tested separately, as a round trip
 * between stored bytes and text.
 */
#include "script/compiler.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "model/formats/sample_files.h"
#include "script/qzs.h"
#include "script/source_text.h"
#include "script/tokenizer.h"
#include "support/sample_scripts.h"

namespace qz {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in qz itself, not in the
// unnamed namespace below.
void PrintTo(const ScriptStatement& statement, std::ostream* out) {
    *out << testing::PrintToString(std::tuple(static_cast<int>(statement.opcode), statement.arguments,
                                              statement.text, statement.references));
}

namespace {

using testing::ElementsAre;
using testing::VariantWith;
using enum ScriptOpcode;

// For source that must fit: std::get throws if the result is an overflow. The earlier names are
// variables carried over from a previous program.
ScriptProgram Compile(std::string_view source, const std::vector<std::string>& earlier = {}) {
    return std::get<ScriptProgram>(CompileSource(source, earlier));
}

// The running number keeps names distinct: "Var v%d\n" twice gives v0 and v1, two variables
// instead of one declared again.
std::string Repeated(Pattern line, int count) {
    std::string text;
    for (int number = 0; number < count; ++number)
        text += Format(line, number);
    return text;
}

// One blank, tab or comma ends a token; further blanks are skipped, but a further comma opens the
// next token, so "c,,d" gives "c" and ",d". After a trailing blank the line break becomes a token
// itself, and a sixth token is dropped.
TEST(ScriptTokens, AreSplitAtBlanksTabsAndCommas) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {" \ta,b \t c\n", {"a", "b", "c"}},
        {"a, b ,c,,d", {"a", "b", ",c", ",d"}},
        {"a b \n", {"a", "b", "\n"}},
        {"a b ", {"a", "b"}},
        {" \n", {}},
        {"1 2 3 4 5 6\n", {"1", "2", "3", "4", "5"}},
    };
    for (const auto& [text, tokens] : cases) {
        const ScriptSourceLine line = TokenizeScript(text, 1).at(0);
        EXPECT_EQ(std::vector(line.tokens.begin(), line.tokens.begin() + line.tokenCount), tokens) << text;
    }
}

// The character ソ no longer fits whole behind the 253 characters of start, so it opens the next
// line. With a line break there instead, start stays one line and leaves no empty rest before "c".
TEST(ScriptTokens, ALongLineContinuesAsTheNextWithoutSplittingACharacter) {
    const std::string start = "表" + std::string(252, 'a');
    const std::string source = start + "ソ b\n" + start + "\nc";
    std::vector<std::string_view> firstTokens;
    for (const ScriptSourceLine& line : TokenizeScript(source, 9))
        firstTokens.push_back(line.tokens[0]);
    EXPECT_THAT(firstTokens, ElementsAre(start, "ソ", start, "c"));
}

// A reference of -1 marks a literal and any other the index of a variable, here w = 0, x = 1 and
// 2nd = 2. "If x < -3" thus has reference 1 for x, code 2 for the operator, -3 with reference -1,
// and 3 as the statement to jump to. A lone operand such as 2nd in "x = 2nd" is read as the number
// 2, while in a calculation it is the variable. Refused lines become an empty statement.
TEST(ScriptCompiler, LaysOutEachStatement) {
    const auto op = [](int number) { return static_cast<ScriptOpcode>(number); };
    // clang-format off
    const std::pair<std::string_view, ScriptStatement> cases[] = {
        {"*here x",            {op(1)}},
        {"x = -2.5",           {op(3), {1, 0, -2.5f}}},
        {"x + 4",              {op(3), {1, 0, 4}}},
        {"x = 2nd",            {op(3), {1, 0, 2}}},
        {"x = x",              {op(3), {1}}},
        {"x = 2nd % 3",        {op(4), {0, 0, 0, 5, 3}, "", {1, 0, 2, 0, -1}}},
        {"x = 7 - 2nd more",   {op(4), {0, 0, 7, 2, 2}, "", {1, 0, -1, 0, 2}}},
        {"If x < -3",          {op(5), {0, 0, 2, -3, 3}, "", {0, 1, 0, -1}}},
        {"If 1 >= x",          {op(5), {0, 1, 1, 0, 3}, "", {0, -1, 0, 1}}},
        {"Font 1.5 x 表%d b",  {op(6), {1.5f, 0}, "表%d"}},
        {"ImgLoad 3 a.png",    {op(7), {3}, "a.png"}},
        {"ImgDraw 3.9 x 4.9",  {op(8), {0, 3, 0, 4}, "", {0, 0, 1}}},
        {"PolyLoad 4 a.QZP",   {op(9), {0, 4}, "a.QZP"}},
        {"PolyPos 4,x,-1,y",   {op(10), {0, 4, 0, -1, 0}, "", {0, 0, 1, -1, -1}}},
        {"PolyAng x 1 2 3",    {op(11), {0, 0, 1, 2, 3}, "", {0, 0, -1, -1, -1}}},
        {"PolySize 4 2",       {op(12), {0, 4, 2}, "", {0, 0, -1, -1, -1}}},
        {"PolyLight 4 1",      {op(13), {0, 4, 1}, "", {0, 0, -1}}},
        {"PolyMotion 4 x",     {op(14), {0, 4}, "", {0, 0, 1}}},
        {"PolyVB 4 2",         {op(15), {0, 4, 2}, "", {0, 0, -1}}},
        {"CameraS 1 x 3",      {op(16), {0, 1, 0, 3}, "", {0, -1, 1, -1}}},
        {"CameraE 1 2 3",      {op(17), {0, 1, 2, 3}, "", {0, -1, -1, -1}}},
        {"LightPos 1 2 1e99",  {op(18), {0, 1, 2, 0}, "", {0, -1, -1, -1}}},
        {"Key End",            {op(19), {0, 35, 3}}},
        {"Key up",             {op(19), {0, 0, 3}}},
        {"Folder a\\b",        {op(20), {}, "a\\b"}},
        {"Go *twice",          {op(21), {0, 4}}},
        {"ScreenDraw",         {op(22)}},
        {"Go *TWICE", {}}, {"x = 1 ", {}}, {"x = x + -1", {}}, {"x += x + 1", {}}, {"x=1", {}}, {"y = 1", {}},
        {"screendraw", {}}, {"End", {}}, {"Var x", {}}, {"", {}},
    };
    // clang-format on
    for (const auto& [line, statement] : cases) {
        // The line under test is statement 1. Its variables and label are declared after it, so
        // they must be found before statements are laid out, and of the two equal labels at 4 and
        // 5 the first wins.
        const std::string source = Format("Var w\n%s\nVar x\nVar 2nd\n*twice\n*twice\n", line);
        EXPECT_EQ(Compile(source).statements.at(1), statement) << line;
    }
}

// The condition at 1 and the key test at 2 share the End at 4, which counts despite its indent and
// extra word. The condition at 6 has no End behind it, so its target is 6 + 2 = 8, skipping just
// one line.
TEST(ScriptCompiler, ABlockEndsAtTheFirstEndAfterIt) {
    const auto statements = Compile("End\nIf 1 = 1\nKey A\n\n End x\nEnd\nIf 1 = 1").statements;
    EXPECT_EQ(statements[1].arguments[4], 4);
    EXPECT_EQ(statements[2].arguments[2], 4);
    EXPECT_EQ(statements[6].arguments[4], 8);
}

TEST(ScriptCompiler, KnowsEveryKeyName) {
    for (const auto& [name, code] : ScriptKeyCodes())
        EXPECT_EQ(Compile("Key " + name).statements[0].arguments[1], code) << name;
}

// Each limit is tried exactly and then with one line more. Labels and declarations make statements
// too, which is why the statement count equals the number of lines.
TEST(ScriptCompiler, RefusesWhatItHasNoRoomFor) {
    const struct {
        Pattern line;
        int limit;
        ScriptOverflow overflow;
    } cases[] = {{"%d\n", 1000, ScriptOverflow::LINES},
                 {"*l%d\n", 100, ScriptOverflow::LABELS},
                 {"Var v%d\n", 100, ScriptOverflow::VARIABLES}};
    for (const auto& [line, limit, overflow] : cases) {
        EXPECT_EQ(Compile(Repeated(line, limit)).statements.size(), limit);
        EXPECT_THAT(CompileSource(Repeated(line, limit + 1)), VariantWith<ScriptOverflow>(overflow));
    }
}

// Carried-over names come first and keep their indices, so declaring b again adds nothing. When
// 100 earlier names leave no room for a new one, they are all dropped and only the program's own
// remain.
TEST(ScriptCompiler, EarlierVariablesStayDeclaredWhileThereIsRoom) {
    const ScriptProgram program = Compile("Var new\nVar b\nold = 1", {"old", "b"});
    EXPECT_THAT(program.variables, ElementsAre("old", "b", "new"));
    EXPECT_EQ(program.statements[2].opcode, ASSIGN);
    EXPECT_THAT(Compile("Var new", Compile(Repeated("Var v%d\n", 100)).variables).variables,
                ElementsAre("new"));
}

// Both kinds of line end become "\n" in the text and return on writing, as does the lone lead byte
// \x83 that forms no character. Unstorable lines are counted from 1, and the first is reported.
TEST(ScriptSource, KeepsItsFilesLineEndsAndBytes) {
    for (const std::string_view file : {"\x83\x5C = 1\r\n\r\n\x83\r\n", "\x83\x5C = 1\n\n\x83\n"}) {
        const SourceText source = ReadSourceText(AsBytes(file)).value();
        EXPECT_THAT(source.text, testing::StartsWith("ソ = 1\n\n"));
        EXPECT_EQ(FindUnstorableLine(source.text), std::nullopt);
        EXPECT_EQ(AsText(WriteSourceText(source)), file);
    }
    EXPECT_EQ(FindUnstorableLine("表\n\nFont 0 0 🐻\né"), 3);
    EXPECT_FALSE(ReadSourceText(Bytes{0xFF, 0xFE, 'V', 0}));
}

// Each record holds the opcode, five numbers, a text, the reserved words and five references. For
// "PolyPos 1 表 2 a" the references end in 1, -1, 0: variable 1, a literal, variable 0.
TEST(ProgramFile, HoldsTheVariablesAndARecordForEachLine) {
    const Bytes reserved = Lay(0, 0, 0, 0, 0);
    EXPECT_EQ(WriteQzs(Compile("Var a\nVar 表\n*l\nPolyPos 1 表 2 a\nImgLoad 3 ソ表.bmp")),
              Lay(Bytes{'Q', 'Z', 'S', ' '}, 2003050, 2, "a", 0, 0.0f, "\x95\x5C", 0, 0.0f, 1, "", 5,  //
                  0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "", reserved, 0, 0, 0, 0, 0,                        //
                  0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "", reserved, 0, 0, 0, 0, 0,                        //
                  1, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, "", reserved, 0, 0, 0, 0, 0,                        //
                  10, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f, "", reserved, 0, 0, 1, -1, 0,                      //
                  7, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f, kStoredImageName, reserved, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace qz
