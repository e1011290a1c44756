/*
 * Serves the binary form of an X file as a stream of tokens. Next() gives names, strings and
 * braces, while Integer() and Real() draw on the list of numbers announced last. They share
 * numbersLeft_ and reals_, so a caller may read part of a list and then go on with Next(). The
 * text of a token points into the body, which must outlive it.
 */
#include "base/byte_reader.h"
#include "base/text.h"
#include "foreign/x/format.h"
#include "foreign/x/tokens.h"

namespace qz {
namespace {

using enum XToken::Kind;

constexpr size_t kGuidBytes = 16;

class BinaryTokens final : public XTokens {
public:
    BinaryTokens(ByteSpan body, bool doublePrecision) : in_(body), doublePrecision_(doublePrecision) {}

    bool Ok() const override { return in_.Ok(); }
    void Require(bool condition) override { in_.Require(condition); }

    XToken Next() override {
        // Numbers that nobody read still stand before the next code. A list of 10 integers of
        // which 4 were read leaves 6 * 4 = 24 bytes to pass over.
        in_.Skip(std::exchange(numbersLeft_, 0) * NumberBytes());
        while (in_.Remaining() > 0) {
            switch (const auto code = in_.Number<XCode>()) {
            case XCode::NAME:
                return {NAME, AsText(in_.Take(in_.U32()))};
            case XCode::STRING:
                return {STRING, AsText(in_.Take(in_.U32()))};
            case XCode::TEMPLATE:
                // As a plain name, this makes a template look like an object of an unknown type,
                // which the document reader skips with its content.
                return {NAME, "template"};
            case XCode::OPEN_BRACE:
                return {OPEN_BRACE};
            case XCode::CLOSE_BRACE:
                return {CLOSE_BRACE};
            case XCode::GUID:
                in_.Skip(kGuidBytes);
                break;
            default:
                StartList(code);
                return {OTHER};
            }
        }
        return {END};
    }

    uint32_t Integer() override {
        FindNumber();
        // Counts and indices must be integers, whereas Real() takes either kind.
        Require(!reals_);
        return in_.U32();
    }

    float Real() override {
        FindNumber();
        if (!reals_)
            return static_cast<float>(in_.I32());
        if (!doublePrecision_)
            return in_.F32();
        const auto value = in_.Number<double>();
        // Converting a double beyond the range of float is undefined, so it becomes 0. So does a
        // NaN, which fails the comparison.
        return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
    }

    // Some writers count a terminator in.
    std::string Decode(std::string_view text) const override {
        return DecodeCp932(text.substr(0, text.find('\0')));
    }

private:
    size_t NumberBytes() const { return reals_ && doublePrecision_ ? sizeof(double) : sizeof(uint32_t); }

    // False when the code does not announce numbers.
    bool StartList(XCode code) {
        if (code != XCode::INTEGER && code != XCode::INTEGER_LIST && code != XCode::REAL_LIST)
            return false;
        reals_ = code == XCode::REAL_LIST;
        // A single integer has no count before it.
        numbersLeft_ = code == XCode::INTEGER ? 1 : in_.U32();
        return true;
    }

    // A list says nothing about the structure: it may end anywhere, or run on into the next field.
    void FindNumber() {
        // Loops because separators and empty lists give no number. A vector may come as a list of
        // 2 reals and another of 1.
        while (numbersLeft_ == 0) {
            const auto code = in_.Number<XCode>();
            Require(StartList(code) || code == XCode::COMMA || code == XCode::SEMICOLON);
            if (!Ok())
                return;
        }
        --numbersLeft_;
    }

    ByteReader in_;
    bool doublePrecision_;
    bool reals_ = false;
    size_t numbersLeft_ = 0;
};

}  // namespace

std::unique_ptr<XTokens> MakeXBinaryTokens(ByteSpan body, bool doublePrecision) {
    return std::make_unique<BinaryTokens>(body, doublePrecision);
}

}  // namespace qz
