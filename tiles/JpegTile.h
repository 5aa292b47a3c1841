#pragma once

#include "FileIO.h"
#include "RgbImage.h"
#include "ShrinkPlan.h"

namespace orbelle {

// The tile's JPEG file, made in memory: the raster encoded at full size,
// decoded again and shrunk with the plan (which is for the raster's size),
// then encoded at the tile's size. Every tile carries the losses of both
// encodings.
Bytes JpegTile(const RgbImage& raster, const ShrinkPlan& plan);

}  // namespace orbelle
