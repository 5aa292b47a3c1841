#pragma once

#include <string>

namespace orbelle {

// What orbelle-make --help prints: usage lines and a list of the options,
// both made from MakeOptions(), among the texts around them.
std::string UsageText();

}  // namespace orbelle
