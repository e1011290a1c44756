/*
 * Reads the text form of an X file as tokens and numbers. All reading consumes `rest_` from the
 * front, and the caller decides whether the next item is a token or a number. A failure empties
 * `rest_`, so every later call finds the end by itself and callers may check Ok() once, after a
 * run of reads.
 */
#include <charconv>

#include "base/numbers.h"
#include "base/text.h"
#include "foreign/x/tokens.h"

namespace qz {
namespace {

using enum XToken::Kind;

// Without the cast, bytes from 0x80 up would be negative where char is signed, and would count as
// blanks.
bool IsBlank(char c) {
    return static_cast<uint8_t>(c) <= ' ';
}

bool IsSeparator(char c) {
    return c == ';' || c == ',';
}

// Whether this can be the second byte of a character. A brace can.
bool IsTrail(char c) {
    return static_cast<uint8_t>(c) >= 0x40;
}

bool EndsWord(char c) {
    return IsBlank(c) || IsSeparator(c) || c == '{' || c == '}' || c == '"' || c == '<';
}

class TextTokens final : public XTokens {
public:
    explicit TextTokens(std::string_view text) : rest_(text) {}

    bool Ok() const override { return ok_; }

    void Require(bool condition) override {
        if (!condition) {
            ok_ = false;
            rest_ = {};
        }
    }

    XToken Next() override {
        while (SkipIgnored()) {
        }
        if (rest_.empty())
            return {END};
        if (!EndsWord(rest_[0]))
            return {NAME, TakeWord()};
        if (rest_[0] == '"')
            return {STRING, TakeEnclosed('"')};
        // Blanks and GUIDs are gone by now and quotes are handled, so OTHER can only be a
        // separator.
        const char mark = Take(1)[0];
        return {mark == '{' ? OPEN_BRACE : mark == '}' ? CLOSE_BRACE : OTHER};
    }

    uint32_t Integer() override { return Number<uint32_t>(); }
    float Real() override { return FiniteOr(Number<float>(), 0.0f); }

    // Most writers double the backslashes of a path.
    std::string Decode(std::string_view text) const override {
        // Decoding comes first because the second byte of a code page 932 character can equal a
        // backslash. Of two backslashes in a row the second is dropped, so four become two, while
        // a single one stays.
        std::string decoded;
        bool escaped = false;
        for (const char c : DecodeCp932(text)) {
            if (c != '\\' || !escaped)
                decoded += c;
            escaped = c == '\\' && !escaped;
        }
        return decoded;
    }

private:
    std::string_view Take(size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // What stands between the next character and the closing one.
    std::string_view TakeEnclosed(char closing) {
        // The search starts behind the opening mark, which may equal the closing one. For "ab" in
        // quotes `end` is 3: four characters are consumed and the middle two returned.
        const size_t end = rest_.find(closing, 1);
        Require(end != std::string_view::npos);
        return ok_ ? Take(end + 1).substr(1, end - 1) : "";
    }

    std::string_view TakeWord() {
        size_t end = 0;
        while (end < rest_.size() && !EndsWord(rest_[end])) {
            // In code page 932 "ボ" is 0x83 0x7B, and 0x7B alone is an opening brace. Taking both
            // bytes together keeps the name whole.
            const bool twoBytes =
                IsCp932Lead(rest_[end]) && end + 1 < rest_.size() && IsTrail(rest_[end + 1]);
            end += twoBytes ? 2 : 1;
        }
        return Take(end);
    }

    // Passes over one blank, comment or GUID. False when there is none.
    bool SkipIgnored() {
        if (rest_.empty())
            return false;
        if (IsBlank(rest_[0]))
            rest_.remove_prefix(1);
        else if (rest_[0] == '#' || rest_.starts_with("//"))
            Take(rest_.find_first_of("\r\n"));
        else if (rest_[0] == '<')
            TakeEnclosed('>');
        else
            return false;
        return true;
    }

    template <typename T>
    T Number() {
        // Comments may stand between separators, so both are skipped in turn until neither is
        // left. The plus sign goes too, as from_chars does not accept it.
        do {
            while (!rest_.empty() && (IsBlank(rest_[0]) || IsSeparator(rest_[0]) || rest_[0] == '+'))
                rest_.remove_prefix(1);
        } while (SkipIgnored());
        T value{};
        const char* end = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value).ptr;
        // Fails only when nothing could be read, such as a minus sign before an unsigned number. A
        // number out of range is consumed and leaves the value 0.
        Require(!Take(end - rest_.data()).empty());
        // Some writers spell what is not a number "1.#QNAN0".
        if (!rest_.empty() && !EndsWord(rest_[0]) && TakeWord().starts_with('#'))
            return 0;
        // Another tail on the number is dropped: "1.5f" gives 1.5.
        return value;
    }

    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace

// The reader keeps a view of the body and its tokens point into it, so the body must outlive both.
std::unique_ptr<XTokens> MakeXTextTokens(ByteSpan body) {
    return std::make_unique<TextTokens>(AsText(body));
}

}  // namespace qz
