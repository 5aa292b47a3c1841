#pragma once

#include "CornerSize.h"
#include "RgbImage.h"
#include "Stencil.h"
#include "TileWindows.h"

#include <functional>
#include <string>

namespace orbelle {

// Draws the raster of one tile window.
RgbImage DrawTile(const TileWindow& window, const TileColours& colours);

// Receives each tile raster with its file path and leaves the finished tile
// file there before returning.
using TileWriter = std::function<void(const RgbImage& raster, const std::string& path)>;

// Draws the eight tiles in their fixed order and hands each to saveTile.
// The folder path is joined to the file names as text, so it should end in
// "/". The first failure ends the set; tiles written before it stay.
void MakeTiles(const std::string& folderPath, const TileColours& colours,
               const TileWriter& saveTile);

// The same with every tile finished at one corner size, by the shrinks of
// the set, built once.
void MakeTiles(const std::string& folderPath, const TileColours& colours, CornerSize size);

}  // namespace orbelle
