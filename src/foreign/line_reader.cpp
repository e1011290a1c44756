/*
 * Reads lines off the front of a text view; a failed Require empties that view, so later reads
 * fail too and loops come to an end.
 */
#include "foreign/line_reader.h"

namespace qz {
namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

void LineReader::Require(bool condition) {
    if (!condition) {
        ok_ = false;
        rest_ = {};
    }
}

std::string_view LineReader::Line() {
    Require(!AtEnd());
    size_t end = 0;
    while (end < rest_.size() && !IsLineEnd(rest_[end]))
        ++end;
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(end);
    // Pairs are tried first, or CR LF would yield an extra empty line. Two LFs are no pair, so
    // they do enclose one.
    if (rest_.starts_with("\r\n") || rest_.starts_with("\n\r"))
        rest_.remove_prefix(2);
    else if (!AtEnd())
        rest_.remove_prefix(1);
    return line;
}

bool LineReader::Accept(std::string_view line) {
    LineReader ahead = *this;
    if (AtEnd() || ahead.Line() != line)
        return false;
    *this = ahead;
    return true;
}

void LineReader::SkipPast(std::string_view line) {
    while (ok_ && Line() != line) {
    }
}

}  // namespace qz
