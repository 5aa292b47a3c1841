// Any bytes as page text, pattern and replacement for the line splitting and
// the case-insensitive replace-all that fill a page.
#include "ReplaceAll.h"
#include "TextLines.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // text \x01 pattern \x01 replacement
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t first = input.find('\x01');
    const std::size_t second = first == std::string_view::npos ? first : input.find('\x01', first + 1);
    const std::string_view text = input.substr(0, first);
    const std::string_view pattern = first == std::string_view::npos ? "" : input.substr(first + 1, second - first - 1);
    const std::string_view replacement = second == std::string_view::npos ? "" : input.substr(second + 1);

    const auto lines = orbelle::SplitLines(text);
    for (const std::string& line : lines) Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    Check(orbelle::SplitLines(orbelle::JoinLines(lines)) == lines);

    // Every non-overlapping occurrence, counted left to right, is replaced...
    std::size_t occurrences = 0;
    std::string expected;  // the text between occurrences as it was, the replacement in each
    std::size_t kept = 0;
    const std::string upperText = Upper(text), upperPattern = Upper(pattern);
    for (std::size_t at = 0; !pattern.empty() && (at = upperText.find(upperPattern, at)) != std::string::npos;
         at += pattern.size()) {
        ++occurrences;
        expected.append(text.substr(kept, at - kept)).append(replacement);
        kept = at + pattern.size();
    }
    expected.append(text.substr(kept));
    const std::string replaced = orbelle::ReplaceAllIgnoringCase(text, pattern, replacement);
    Check(replaced == expected);
    Check(replaced.size() + occurrences * pattern.size() == text.size() + occurrences * replacement.size());
    // ...and a text without the pattern comes back unchanged.
    if (occurrences == 0) Check(replaced == text);
    return 0;
}
