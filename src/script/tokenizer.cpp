#include "script/tokenizer.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace qz {
namespace {

// With its newline.
std::string_view TakeLine(std::string_view& source) {
    std::string_view line = source.substr(0, std::min(source.find('\n'), source.size()) + 1);
    // No character is longer in code page 932 than in UTF-8, so most lines need no measuring.
    if (line.size() >= kLongField)
        line = line.substr(0, CutToField(line, kLongField).size());
    source.remove_prefix(line.size());
    return line;
}

// A token's first character is never taken for a separator. So a comma after a blank starts a token, and
// blanks at the end of a line make a token of the newline; scripts have always been read that way.
ScriptSourceLine TokenizeScriptLine(std::string_view text) {
    ScriptSourceLine line;
    while (!text.empty() && line.tokenCount < kMaxScriptTokens) {
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        if (line.tokenCount == 0 && text.starts_with('\n'))
            break;
        const std::string_view token = text.substr(0, text.find_first_of(" \t,\n", 1));
        line.tokens[line.tokenCount++] = token;
        text.remove_prefix(std::min(token.size() + 1, text.size()));
    }
    return line;
}

}  // namespace

std::vector<ScriptSourceLine> TokenizeScript(std::string_view source, int maxLines) {
    std::vector<ScriptSourceLine> lines;
    while (!source.empty() && CountOf(lines) < maxLines)
        lines.push_back(TokenizeScriptLine(TakeLine(source)));
    return lines;
}

}  // namespace qz
