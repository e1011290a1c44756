/*
 * Translates the key names of the script language to key codes. The table joins a list of
 * individual names with runs of letters, digits, keypad digits and function keys, whose names are
 * computed from their place in the run. Lookups are exact, including case.
 */
#include "script/key_names.h"

#include <map>
#include <string>

#include "base/format.h"

namespace qz {
namespace {

using KeyNames = std::map<std::string, ui::Key, std::less<>>;

KeyNames AllKeyNames() {
    using enum ui::Key;
    // clang-format off
    KeyNames names{
        {"Up", UP}, {"Right", RIGHT}, {"Down", DOWN}, {"Left", LEFT},
        {"Piriodo", PAD_DECIMAL}, {"Purasu", PAD_ADD}, {"Mainasu", PAD_SUBTRACT},
        {"Kakeru", PAD_MULTIPLY}, {"Waru", PAD_DIVIDE}, {"NumLock", NUM_LOCK},
        {"Esc", ESCAPE}, {"Kanji", KANJI}, {"Tab", TAB}, {"Caps", CAPS_LOCK}, {"Shift", SHIFT}, {"Ctrl", CONTROL},
        {"Space", SPACE}, {"Enter", ENTER}, {"Bs", BACKSPACE},
        {"PageUp", PAGE_UP}, {"PageDown", PAGE_DOWN}, {"Insert", INSERT}, {"Home", HOME},
        {"Delete", DELETE}, {"End", END},
    };
    // clang-format on
    const auto addRun = [&](ui::Key first, ui::Key last, const auto& nameOf) {
        // The codes from first to last must be consecutive. In the function key run the places go
        // from 0 to 11, and adding 1 gives F1 to F12.
        const int start = static_cast<int>(first);
        for (int code = start; code <= static_cast<int>(last); ++code)
            names.emplace(nameOf(code - start), static_cast<ui::Key>(code));
    };
    addRun(A, Z, [](int place) { return std::string{static_cast<char>('A' + place)}; });
    addRun(DIGIT_0, DIGIT_9, [](int place) { return Format("%d", place); });
    addRun(PAD_0, PAD_9, [](int place) { return Format("Num%d", place); });
    addRun(F1, F12, [](int place) { return Format("F%d", place + 1); });
    return names;
}

}  // namespace

std::optional<ui::Key> ScriptKeyNamed(std::string_view name) {
    // Built on the first call and kept for later ones.
    static const KeyNames kNames = AllKeyNames();
    const auto found = kNames.find(name);
    return found == kNames.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace qz
