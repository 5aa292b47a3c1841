#pragma once

#include <string_view>

namespace orbelle {

// How the name of a file that is still being written begins, on every
// system: hidden, and never taken for a tile or a page. The sweep of a held
// folder removes what killed runs left under it.
inline constexpr std::string_view kUnfinishedPrefix = ".orbelle-unfinished-";

}  // namespace orbelle
