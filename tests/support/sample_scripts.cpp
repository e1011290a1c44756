/*
 * Supplies a sample script, a table of key names with their numbers, and a script host that does
 * nothing.
 */
#include "support/sample_scripts.h"

#include "base/format.h"

namespace qz {

// The remainder leaves 3 in x, so the block under `If x > 1` is entered. In Shift_JIS, ソ and 表 end
// in the byte of a backslash.
const std::string_view kScriptOfEveryCommand = R"(*頭
Var x
x = 7
x = x % 4
Folder 絵
ImgLoad 5 ソ.png
ImgDraw 5 x 20
PolyLoad 2 熊.QZP
PolyPos 2 x 1 -2
PolyAng 2 0 x 9
PolySize 2 2 2 x
PolyLight 2 0
PolyMotion 2 1
PolyVB 2 x
CameraS x 5 6
CameraE 7 x 8
LightPos 9 1 x
If x > 1
Font 10 20 表%s
End
Key Up
x = 1 / x
End
ScreenDraw
Go *頭
)";

std::vector<std::pair<std::string, int>> ScriptKeyCodes() {
    std::vector<std::pair<std::string, int>> codes{
        {"Up", 38},       {"Right", 39},    {"Down", 40},    {"Left", 37},   {"Piriodo", 110},
        {"Purasu", 107},  {"Mainasu", 109}, {"Kakeru", 106}, {"Waru", 111},  {"NumLock", 144},
        {"Esc", 27},      {"Kanji", 229},   {"Tab", 9},      {"Caps", 240},  {"Shift", 16},
        {"Ctrl", 17},     {"Space", 32},    {"Enter", 13},   {"Bs", 8},      {"PageUp", 33},
        {"PageDown", 34}, {"Insert", 45},   {"Home", 36},    {"Delete", 46}, {"End", 35}};
    // Letters and digits have their character code as number: "A" is 65 and "0" is 48.
    for (const char name : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        codes.emplace_back(std::string{name}, name);
    for (int number = 0; number <= 9; ++number)
        codes.emplace_back(Format("Num%d", number), 96 + number);
    // F1 gets 112 and F12 gets 123.
    for (int number = 1; number <= 12; ++number)
        codes.emplace_back(Format("F%d", number), 111 + number);
    return codes;
}

ScriptHost IdleScriptHost() {
    const auto ignore = [](auto...) {};
    // The first callback must return a bool, so it cannot be `ignore`, which takes any arguments
    // and returns nothing.
    return {[](ui::Key) { return false; }, ignore, ignore, ignore, ignore, ignore, ignore, ignore};
}

}  // namespace qz
