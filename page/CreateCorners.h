#pragma once

#include "MakeTiles.h"
#include "Settings.h"

#include <filesystem>

namespace orbelle {

// Writes the tile set into the page's folder, where the page's bare image
// names find it, then the page itself. The first failure ends the work;
// files written before it stay.
void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written = {});

}  // namespace orbelle
