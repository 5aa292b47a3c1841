#pragma once

#include "Settings.h"
#include "Stencil.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace orbelle {

// Where one tile is cut out of its stencil: the stencil is drawn into a raster
// of width x height with its top-left pixel at (offsetX, offsetY). The tile
// goes into the box's 3 x 3 grid at row and column (0 to 2, the middle cell
// being the box's content).
struct TileWindow {
    const char* fileName;  // as a JPEG tile
    Figure figure;
    int width;
    int height;
    int offsetX;
    int offsetY;
    const char* pngFileName;  // as a PNG tile
    int row;
    int column;
};

inline constexpr int kHalf = kStencilSize / 2;  // 136

// The tile set in the order its files are written. The side windows are moved
// 20 pixels along their edge so that none reaches a corner of the square; side3
// keeps its offset and stops 20 rows short instead.
inline constexpr std::array<TileWindow, 8> kTileWindows{{
    {"corner1.jpg", Figure::Disc, kHalf, kHalf, 0, 0, "corner1.png", 0, 0},
    {"corner2.jpg", Figure::Disc, kHalf, kHalf, -kHalf, 0, "corner2.png", 0, 2},
    {"corner3.jpg", Figure::Disc, kHalf, kHalf, 0, -kHalf, "corner3.png", 2, 0},
    {"corner4.jpg", Figure::Disc, kHalf, kHalf, -kHalf, -kHalf, "corner4.png", 2, 2},
    {"side1.jpg", Figure::Square, kHalf, kHalf, -20, 0, "side1.png", 0, 1},
    {"side2.jpg", Figure::Square, kHalf, kHalf, -kHalf, -20, "side2.png", 1, 2},
    {"side3.jpg", Figure::Square, kHalf, kHalf - 20, 0, -kHalf, "side3.png", 1, 0},
    {"side4.jpg", Figure::Square, kHalf, kHalf, -20, -kHalf, "side4.png", 2, 1},
}};

// The index in kTileWindows of the tile at the row and column, or -1 for the
// middle, which holds none.
constexpr int TileIndexAt(int row, int column) {
    for (std::size_t tile = 0; tile < kTileWindows.size(); ++tile) {
        if (kTileWindows[tile].row == row && kTileWindows[tile].column == column) return int(tile);
    }
    return -1;
}

// The window of the tile at the row and column, which is not the middle.
constexpr const TileWindow& TileWindowAt(int row, int column) {
    return kTileWindows[std::size_t(TileIndexAt(row, column))];
}

// Every cell of the grid but the middle holds one tile.
constexpr bool EachCellHoldsOneTile() {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if ((TileIndexAt(row, column) < 0) != (row == 1 && column == 1)) return false;
        }
    }
    return true;
}
static_assert(EachCellHoldsOneTile());

// A corner's stencil is the disc, a side's the square: a window cut from the
// disc at a corner of the grid shows a quarter of it.
static_assert(std::ranges::all_of(kTileWindows, [](const TileWindow& window) {
    return (window.figure == Figure::Disc) == (window.row != 1 && window.column != 1);
}));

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
