#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"

namespace qz {

struct XToken {
    enum class Kind { NAME, STRING, OPEN_BRACE, CLOSE_BRACE, OTHER, END };

    Kind kind = Kind::END;
    std::string_view text;  // Of a name or a string, in code page 932.
};

// The body of an X file, in either form. The first failure sticks: from then on the tokens are at their end
// and every number is 0.
class XTokens {
public:
    virtual ~XTokens() = default;

    virtual bool Ok() const = 0;
    virtual void Require(bool condition) = 0;

    // GUIDs and comments are passed over, and so is what is left of a list of numbers.
    virtual XToken Next() = 0;

    // These pass over separators, and fail at anything else that is not a number.
    virtual uint32_t Integer() = 0;
    virtual float Real() = 0;  // Always finite.

    // What a string token stands for.
    virtual std::string Decode(std::string_view text) const = 0;
};

std::unique_ptr<XTokens> MakeXTextTokens(ByteSpan body);
std::unique_ptr<XTokens> MakeXBinaryTokens(ByteSpan body, bool doublePrecision);

}  // namespace qz
