#pragma once

#include "Colour.h"
#include "FileIO.h"
#include "PngCodec.h"
#include "RgbImage.h"
#include "ShrinkPlan.h"
#include "TileWindows.h"

namespace orbelle {

// The window's stencil in white on black: how much of each pixel the figure
// covers, the same in every channel.
RgbImage DrawCoverage(const TileWindow& window);

// The colours, with the coverage's first channel as alpha; the two pictures
// are of one size.
RgbaImage WithAlpha(const RgbImage& colours, const RgbImage& coverage);

// The tile's PNG file, made in memory: the coverage shrunk with the plan,
// which is for its size, as the alpha of a tile in the colour, 8-bit RGBA.
// The same shrink as a JPEG tile's colours, with no lossy step on the way.
Bytes PngTile(const RgbImage& coverage, const ShrinkPlan& plan, Colour colour);

}  // namespace orbelle
