#pragma once

#include "Settings.h"
#include "Stencil.h"

#include <algorithm>
#include <array>

namespace orbelle {

// Where one tile is cut out of its stencil: the stencil is drawn into a raster
// of width x height with its top-left pixel at (offsetX, offsetY).
struct TileWindow {
    const char* fileName;  // as a JPEG tile
    Figure figure;
    int width;
    int height;
    int offsetX;
    int offsetY;
    const char* pngFileName;  // as a PNG tile
};

inline constexpr int kHalf = kStencilSize / 2;  // 136

// The tile set in the order its files are written. The side windows are moved
// 20 pixels along their edge so that none reaches a corner of the square; side3
// keeps its offset and stops 20 rows short instead.
inline constexpr std::array<TileWindow, 8> kTileWindows{{
    {"corner1.jpg", Figure::Disc, kHalf, kHalf, 0, 0, "corner1.png"},
    {"corner2.jpg", Figure::Disc, kHalf, kHalf, -kHalf, 0, "corner2.png"},
    {"corner3.jpg", Figure::Disc, kHalf, kHalf, 0, -kHalf, "corner3.png"},
    {"corner4.jpg", Figure::Disc, kHalf, kHalf, -kHalf, -kHalf, "corner4.png"},
    {"side1.jpg", Figure::Square, kHalf, kHalf, -20, 0, "side1.png"},
    {"side2.jpg", Figure::Square, kHalf, kHalf, -kHalf, -20, "side2.png"},
    {"side3.jpg", Figure::Square, kHalf, kHalf - 20, 0, -kHalf, "side3.png"},
    {"side4.jpg", Figure::Square, kHalf, kHalf, -20, -kHalf, "side4.png"},
}};

// Each window shows only stencil pixels inside the background rectangle
// (0..kStencilSize - 2 both ways), so drawing the stencil sets every pixel of
// its raster and the raster needs no clearing first.
constexpr bool InsideBackground(const TileWindow& window) {
    return window.offsetX <= 0 && window.offsetY <= 0 &&
           window.width - window.offsetX <= kStencilSize - 1 &&
           window.height - window.offsetY <= kStencilSize - 1;
}
static_assert(std::ranges::all_of(kTileWindows, InsideBackground));

// The name of the window's tile file in the format: "corner1.jpg" or
// "corner1.png".
constexpr const char* TileFileName(const TileWindow& window, TileFormat format) {
    return format == TileFormat::Png ? window.pngFileName : window.fileName;
}

}  // namespace orbelle
