#pragma once

#include "Colour.h"
#include "PngCodec.h"
#include "RgbImage.h"
#include "ShrinkPlan.h"
#include "TileWindows.h"

#include <filesystem>

namespace orbelle {

// The window's stencil in white on black: how much of each pixel the figure
// covers, the same in every channel.
RgbImage DrawCoverage(const TileWindow& window);

// A tile of the colour throughout, its alpha the coverage's first channel.
RgbaImage ColourWithCoverage(const RgbImage& coverage, Colour colour);

// Shrinks the coverage with the plan, which is for its size, and writes the
// tile in the colour as an RGBA PNG at the path: the same shrink as a JPEG
// tile's colours, with no lossy step on the way.
void SavePngTile(const RgbImage& coverage, const std::filesystem::path& path,
                 const ShrinkPlan& plan, Colour colour);

}  // namespace orbelle
