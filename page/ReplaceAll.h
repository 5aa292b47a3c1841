#pragma once

#include <string>
#include <string_view>

namespace orbelle {

// Replaces every occurrence of the pattern, letter case ignored (a to z match
// A to Z), searching left to right. Occurrences do not overlap and a
// replacement is never searched again; the rest of the text is kept as it is.
std::string ReplaceAllIgnoringCase(std::string_view text, std::string_view pattern,
                                   std::string_view replacement);

}  // namespace orbelle
