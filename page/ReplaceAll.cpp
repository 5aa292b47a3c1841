#include "ReplaceAll.h"

#include <algorithm>

namespace orbelle {
namespace {

// Only a to z change, so the upper-case copy keeps every position of the
// original and an occurrence found in the copy maps straight back.
std::string UpperCase(std::string_view text) {
    std::string upper(text);
    // Without a branch, so that the loop vectorises.
    for (char& c : upper) c = char(c - (static_cast<unsigned char>(c - 'a') < 26 ? 'a' - 'A' : 0));
    return upper;
}

}  // namespace

std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view pattern,
                                   std::string_view replacement) {
    if (pattern.empty()) return std::string(text);
    const std::string upperText = UpperCase(text);
    const std::string upperPattern = UpperCase(pattern);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at; (at = upperText.find(upperPattern, from)) != std::string::npos;
         from = at + pattern.size()) {
        result.append(text.substr(from, at - from)).append(replacement);
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace orbelle
