#pragma once

#include "Colour.h"
#include "EmailBox.h"
#include "RgbImage.h"

namespace orbelle {

// Each corner of an e-mail box is drawn 136 x 136 pixels large, then shrunk
// to its tile. The box's edges lie on the raster's outer edges, and its
// curve is a quarter circle of radius 136 round the raster's inner corner.
inline constexpr int kBoxCornerRaster = 136;

enum class CornerPart {
    Outside,  // the page round the box
    Border,     // the border drawn round the box
    Inside,   // the box itself
};

// The shape of one corner's raster, for a tile of tilePixels with a border of
// borderPixels (both in tile pixels; a border of 0 draws none).
struct BoxCornerShape {
    BoxCorner corner;
    int tilePixels;
    int borderPixels;

    // Which part raster pixel (x, y) shows, by where its centre lies.
    CornerPart At(int x, int y) const;
};

// The shape's raster with each part in its colour.
struct CornerColours {
    Colour outside;
    Colour border;
    Colour inside;
};
RgbImage DrawBoxCorner(const BoxCornerShape& shape, const CornerColours& colours);

}  // namespace orbelle
