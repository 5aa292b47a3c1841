#pragma once

#include "RgbImage.h"
#include "Settings.h"

namespace orbelle {

// A stencil is 273 x 273 pixels: a background rectangle filling 0..271 in x
// and y (a shape filled without an outline covers one pixel less than its box
// on the right and at the bottom), with a figure of the corner colour on it,
// filling 16..255.
inline constexpr int kStencilSize = 273;

enum class Figure {
    Disc,    // the pixels whose centres lie within 120 of the point (136, 136)
    Square,  // 16..255 in x and y
};

// Draws the stencil into the raster with the stencil's top-left pixel at
// (offsetX, offsetY), so raster pixel (x, y) shows stencil pixel
// (x - offsetX, y - offsetY), in the colours of the settings. Raster pixels
// outside the background rectangle are left as they are.
void DrawStencil(RgbImage& raster, Figure figure, int offsetX, int offsetY,
                 const Settings& settings);

}  // namespace orbelle
