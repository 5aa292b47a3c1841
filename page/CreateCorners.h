#pragma once

#include "WritePage.h"

#include <functional>
#include <string>

namespace orbelle {

// Writes the tile set into the page's folder, then the page itself. Each
// file's path is passed to `written` as soon as the file is complete. The
// first failure ends the work; files written before it stay.
void CreateCorners(const std::string& pagePath, const PageSettings& page,
                   const std::function<void(const std::string& path)>& written = {});

}  // namespace orbelle
