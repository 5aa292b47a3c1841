#pragma once

#include "RgbImage.h"

#include <filesystem>

// Tile file steps that the program itself takes only inside MakeTiles, made
// callable on their own for tests and fuzz targets.
namespace orbelle::test {

// Shrinks a JPEG file into a width x height JPEG file, the way SaveTile
// shrinks its own. The source is read whole before the target is first
// written, so both may be the same path.
void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height);

// SaveTile with a plan of its own, to tileSize x tileSize.
void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize);

}  // namespace orbelle::test
