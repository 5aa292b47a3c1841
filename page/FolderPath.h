#pragma once

#include <string>

namespace orbelle {

// The page path up to and including its last "/", or "" for a bare name:
// the folder the tiles go into, beside the page.
std::string FolderPathOf(const std::string& pagePath);

}  // namespace orbelle
