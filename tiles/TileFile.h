#pragma once

#include "RgbImage.h"
#include "ShrinkPlan.h"

#include <filesystem>

namespace orbelle {

// Writes the raster as a JPEG at the path, then shrinks that file in place
// with the plan, which is for the raster's size: the shrunk picture goes
// through WriteShrunkTile. The path is the only scratch space used.
void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan);

// Writes a shrunk picture as the tile's JPEG file at the path, by way of a
// 32-bit bitmap file that the path briefly holds, which is read back and
// encoded again.
void WriteShrunkTile(const std::filesystem::path& path, const RgbImage& shrunk);

}  // namespace orbelle
