#include "platform/media/playlist.h"

#include <algorithm>

#include "base/text.h"

namespace qz::media {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Leaves what follows the mark in `text`, or nothing without one, and returns what came before.
std::string_view TakeUntil(std::string_view& text, std::string_view mark) {
    const std::string_view taken = text.substr(0, text.find(mark));
    text.remove_prefix(std::min(taken.size() + mark.size(), text.size()));
    return taken;
}

// Removes the word, in either case, if it comes next after any blanks.
bool Skip(std::string_view& text, std::string_view word) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const bool found = EqualsIgnoringCase(text.substr(0, word.size()), word);
    text.remove_prefix(found ? word.size() : 0);
    return found;
}

// The address in a tag such as `ref href="a.wmv" /`. Empty for any other tag.
std::string AddressIn(std::string_view tag) {
    if (!Skip(tag, "ref") || !Skip(tag, "href") || !Skip(tag, "="))
        return {};
    const std::string_view quote = Skip(tag, "\"") ? "\"" : Skip(tag, "'") ? "'" : " ";
    Skip(tag, "file://");
    std::string_view escaped = TakeUntil(tag, quote);
    std::string address(TakeUntil(escaped, "&amp;"));
    while (!escaped.empty())
        address.append("&").append(TakeUntil(escaped, "&amp;"));
    return address;
}

}  // namespace

// An address on the network names no file here, and so is passed over like any entry that is missing.
std::optional<Path> FirstLocalEntry(ByteSpan list, const Path& folder) {
    std::string_view rest = AsText(list);
    while (!rest.empty()) {
        TakeUntil(rest, "<");
        if (Skip(rest, "!--")) {
            TakeUntil(rest, "-->");
            continue;
        }
        // A list does not reliably say how it is encoded.
        const std::string address = AddressIn(TakeUntil(rest, ">"));
        for (const std::string& name : {address, DecodeCp932(address)}) {
            if (std::optional<Path> file = FindStoredFile(folder, name))
                return file;
        }
    }
    return std::nullopt;
}

}  // namespace qz::media
