#pragma once

#include <string_view>

#include "base/bytes.h"

namespace qz {

// Hands out a text line by line. A line of any length ends at CR, LF, CR LF or LF CR. As with ByteReader the
// first failure sticks: from then on the text is at its end, and every line is empty.
class LineReader {
public:
    explicit LineReader(ByteSpan bytes) : rest_(AsText(bytes)) {}

    bool Ok() const { return ok_; }
    bool AtEnd() const { return rest_.empty(); }

    // Fails the reading unless the condition holds.
    void Require(bool condition);

    // Without its line end. There must be one more line.
    std::string_view Line();

    // Takes the next line if it is exactly this one.
    bool Accept(std::string_view line);

    // Takes all lines up to and including this one, which must be there.
    void SkipPast(std::string_view line);

private:
    std::string_view rest_;
    bool ok_ = true;
};

}  // namespace qz
