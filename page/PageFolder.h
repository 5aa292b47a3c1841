#pragma once

#include <filesystem>

namespace orbelle {

// Asks the file system, before any tile is written, whether the page can go
// where it is named: its folder must exist and be a folder, and its name must
// fit what the file system holds. Otherwise the eight tiles would be written
// into a folder that cannot hold the page, or fail one by one naming a tile.
// Throws "Cannot create file "<full path>". <why>", naming the folder that is
// missing or the limit that the name passes.
void CheckPageFolder(const std::filesystem::path& pagePath);

}  // namespace orbelle
