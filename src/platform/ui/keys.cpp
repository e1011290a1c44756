/*
 * Turns Qt key events into Key values and keeps track of the keys that are down. KeyOf looks at
 * one event alone. HeldKeys asks it at the press and stores the answer in held_ with the scan code
 * and the way the key is to end. Repeats and the ending are answered from that entry, so they name
 * the key of the press even if Shift or the layout changed in between.
 */
#include <QKeyEvent>
#include <algorithm>

#include "platform/ui/area_private.h"

namespace qz::ui {
namespace {

struct NamedKey {
    int code;
    Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, Key::BACKSPACE},
    {Qt::Key_Tab, Key::TAB},
    {Qt::Key_Backtab, Key::TAB},
    {Qt::Key_Return, Key::ENTER},
    {Qt::Key_Enter, Key::ENTER},
    {Qt::Key_Shift, Key::SHIFT},
    {Qt::Key_Control, Key::CONTROL},
    {Qt::Key_Escape, Key::ESCAPE},
    {Qt::Key_Space, Key::SPACE},
    {Qt::Key_PageUp, Key::PAGE_UP},
    {Qt::Key_PageDown, Key::PAGE_DOWN},
    {Qt::Key_End, Key::END},
    {Qt::Key_Home, Key::HOME},
    {Qt::Key_Left, Key::LEFT},
    {Qt::Key_Up, Key::UP},
    {Qt::Key_Right, Key::RIGHT},
    {Qt::Key_Down, Key::DOWN},
    {Qt::Key_Insert, Key::INSERT},
    {Qt::Key_Delete, Key::DELETE},
    {Qt::Key_NumLock, Key::NUM_LOCK},
    {Qt::Key_Zenkaku_Hankaku, Key::KANJI},
    {Qt::Key_Kanji, Key::KANJI},
    {Qt::Key_CapsLock, Key::CAPS_LOCK},
    {Qt::Key_Eisu_toggle, Key::CAPS_LOCK},
};

constexpr NamedKey kPadKeys[] = {
    {Qt::Key_Asterisk, Key::PAD_MULTIPLY}, {Qt::Key_Plus, Key::PAD_ADD},
    {Qt::Key_Minus, Key::PAD_SUBTRACT},    {Qt::Key_Period, Key::PAD_DECIMAL},
    {Qt::Key_Comma, Key::PAD_DECIMAL},     {Qt::Key_Slash, Key::PAD_DIVIDE},
};

// The keys of a PC keyboard from the scan code of '1' on; a blank stands for one that is no letter or digit.
constexpr quint32 kFirstScanCode = 10;
// Scan code 24 gives index 14, which is 'Q'; 38 gives 28, which is 'A'.
constexpr std::string_view kKeysByScanCode = "1234567890    QWERTYUIOP    ASDFGHJKL     ZXCVBNM";

std::optional<Key> LookUp(const auto& table, int code) {
    const auto found = std::ranges::find(table, code, &NamedKey::code);
    return found != std::end(table) ? std::optional(found->key) : std::nullopt;
}

// Maps a run of consecutive codes onto a run of keys: Qt::Key_F5 is four past Qt::Key_F1, so it
// gives 112 + 4 = 116, F5. The range is checked as int because Key has only eight bits and a large
// code would wrap into it.
std::optional<Key> InRun(int code, int firstCode, Key first, Key last) {
    const int number = static_cast<int>(first) + code - firstCode;
    if (number < static_cast<int>(first) || number > static_cast<int>(last))
        return std::nullopt;
    return static_cast<Key>(number);
}

// For a digit under Shift, and for a letter in a layout that types kana or another script.
std::optional<Key> KeyByPosition(const QKeyEvent& event) {
    // The subtraction is unsigned, so a scan code below 10, such as the 0 of a synthetic event,
    // wraps to a huge index and fails the size check.
    const size_t index = event.nativeScanCode() - kFirstScanCode;
    if (index >= kKeysByScanCode.size() || kKeysByScanCode[index] == ' ')
        return std::nullopt;
    const char name = kKeysByScanCode[index];
    const bool typesAscii = event.key() > 0 && event.key() <= Qt::Key_AsciiTilde;
    // Digits go by position whatever they type: Shift+1 types '!' but is still DIGIT_1. A letter
    // position counts only if the key types no ASCII, so a Latin layout keeps its own letters and
    // punctuation.
    return name <= '9' || !typesAscii ? std::optional(static_cast<Key>(name)) : std::nullopt;
}

}  // namespace

std::optional<Key> KeyOf(const QKeyEvent& event) {
    const int code = event.key();
    const bool onPad = event.modifiers().testFlag(Qt::KeypadModifier);
    const std::optional<Key> candidates[] = {
        LookUp(kNamedKeys, code),
        onPad ? LookUp(kPadKeys, code) : std::nullopt,
        onPad ? InRun(code, Qt::Key_0, Key::PAD_0, Key::PAD_9)
              : InRun(code, Qt::Key_0, Key::DIGIT_0, Key::DIGIT_9),
        InRun(code, Qt::Key_A, Key::A, Key::Z),
        InRun(code, Qt::Key_F1, Key::F1, Key::F12),
    };
    // The first match wins, and position comes last, as it would override what the layout says.
    for (const std::optional<Key>& key : candidates) {
        if (key)
            return key;
    }
    return KeyByPosition(event);
}

std::vector<HeldKeys::Held>::iterator HeldKeys::Find(const QKeyEvent& event) {
    const quint32 scanCode = event.nativeScanCode();
    return std::ranges::find_if(held_, [&](const Held& held) {
        // The scan code stays the same while modifiers change what the key types. Events without
        // one are matched by key.
        return scanCode != 0 ? held.scanCode == scanCode : held.key == KeyOf(event);
    });
}

std::optional<KeyEvent> HeldKeys::Press(const QKeyEvent& event) {
    if (const auto held = Find(event); held != held_.end()) {
        if (event.isAutoRepeat())
            return KeyEvent{KeyAction::PRESS, held->key};
        held_.erase(held);  // Its release went to another program.
    }
    const std::optional<Key> key = KeyOf(event);
    // An unknown key is not stored, so its release is silent too.
    if (!key)
        return std::nullopt;
    // A key whose first sign of life is a repeat went down somewhere else.
    held_.push_back(
        {*key, event.nativeScanCode(), event.isAutoRepeat() ? KeyAction::CANCEL : KeyAction::RELEASE});
    return KeyEvent{KeyAction::PRESS, *key};
}

std::optional<KeyEvent> HeldKeys::Release(const QKeyEvent& event) {
    const auto held = Find(event);
    // The release half of a repeat must leave the entry, or the real release would find nothing.
    if (event.isAutoRepeat() || held == held_.end())
        return std::nullopt;
    const KeyEvent ending{held->ending, held->key};
    held_.erase(held);
    return ending;
}

// Takes the key pressed last and gives nothing once none is left, so it can be called in a loop
// until then.
std::optional<KeyEvent> HeldKeys::CancelOne() {
    if (held_.empty())
        return std::nullopt;
    const Key key = held_.back().key;
    held_.pop_back();
    return KeyEvent{KeyAction::CANCEL, key};
}

}  // namespace qz::ui
