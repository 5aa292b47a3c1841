#include "TextLines.h"

#include <algorithm>

namespace orbelle {
namespace {

// Where the line that begins at start ends: at its CR or LF, or at the end
// of the text. Two searches for one character each (memchr), the second
// only as far as the first found: find_first_of would search the set of two
// for every character.
std::size_t LineEnd(std::string_view text, std::size_t start) {
    const std::size_t lineFeed = std::min(text.find('\n', start), text.size());
    return std::min(text.substr(0, lineFeed).find('\r', start), lineFeed);
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = LineEnd(text, start);
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;  // past the CR or LF, if any
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace orbelle
