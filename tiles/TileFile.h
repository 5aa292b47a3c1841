#pragma once

#include "RgbImage.h"
#include "ShrinkPlan.h"

#include <filesystem>

namespace orbelle {

// Shrinks a JPEG file into a width x height JPEG file. The source is read
// whole before the target is first written, so both may be the same path.
// On the way the target briefly holds the shrunk picture as a 32-bit bitmap
// file, which is read back and encoded again.
void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height);

// Writes the raster as a JPEG at the path, then shrinks that file in place
// with the plan, which is for the raster's size. The path is the only scratch
// space used.
void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan);

// The same with a plan of its own, to tileSize x tileSize.
void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize);

}  // namespace orbelle
