#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbelle {

// Splits at CR, LF and CR LF (one line end, not two). A last line without a
// line end is still a line; a line end at the very end adds no empty line.
// A NUL character ends the text.
std::vector<std::string> SplitLines(std::string_view text);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const std::vector<std::string>& lines);

}  // namespace orbelle
