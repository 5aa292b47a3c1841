#pragma once

#include "FileIO.h"
#include "OutputFolder.h"
#include "RgbImage.h"
#include "Settings.h"
#include "TileShrinks.h"
#include "TileWindows.h"

#include <filesystem>
#include <functional>

namespace orbelle {

// Told each file's path as soon as the file is complete.
using FileWritten = std::function<void(const std::filesystem::path& path)>;

// Draws the raster of one tile window in the colours of the settings.
RgbImage DrawTile(const TileWindow& window, const Settings& settings);

// The tile's file, made in memory in the settings' format: JpegTile of its
// raster, or PngTile of its coverage.
Bytes TileFile(const TileWindow& window, const Settings& settings, const TileShrinks& shrinks);

// Writes the eight tiles of a tile set into the folder, in their fixed order
// and in the settings' format, each made in memory and put in place whole
// before the next is drawn. The first failure ends the set; tiles written
// before it stay, and the failing one's name keeps its old file.
void MakeTiles(OutputFolder& folder, const Settings& settings, const FileWritten& written = {});

}  // namespace orbelle
