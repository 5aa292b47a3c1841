#pragma once

#include "RgbImage.h"
#include "Settings.h"
#include "TileWindows.h"

#include <filesystem>
#include <functional>

namespace orbelle {

// Told each file's path as soon as the file is complete.
using FileWritten = std::function<void(const std::filesystem::path& path)>;

// Draws the raster of one tile window in the colours of the settings.
RgbImage DrawTile(const TileWindow& window, const Settings& settings);

// Writes the eight tiles of a tile set into the folder, in their fixed order
// and in the settings' format, each made in memory and put in place whole
// before the next is drawn. The folder is held meanwhile (FolderLock), so a
// second run into it waits and the two never mix their sets. The first
// failure ends the set; tiles written before it stay, and the failing one's
// name keeps its old file.
void MakeTiles(const std::filesystem::path& folder, const Settings& settings,
               const FileWritten& written = {});

}  // namespace orbelle
