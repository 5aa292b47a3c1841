#include "Stencil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orbelle {
namespace {

constexpr int kBackgroundLast = kStencilSize - 2;  // 271
constexpr int kFigureFirst = 16;
constexpr int kFigureLast = 255;

struct Span {
    int first;
    int last;  // first > last when empty
};

// The figure's columns in stencil row y. In doubled coordinates the disc's
// centre is 272 and a pixel's centre 2x + 1, all integers, so the test
// (2x + 1 - 272)^2 + (2y + 1 - 272)^2 <= 240^2 is exact.
Span FigureColumns(Figure figure, int y) {
    if (y < kFigureFirst || y > kFigureLast) return {1, 0};
    if (figure == Figure::Square) return {kFigureFirst, kFigureLast};
    const int dy = 2 * y + 1 - 272;
    const int room = 240 * 240 - dy * dy;
    int reach = int(std::sqrt(double(room)));
    while (reach * reach > room) --reach;
    while ((reach + 1) * (reach + 1) <= room) ++reach;
    // |2x + 1 - 272| <= reach
    return {(271 - reach + 1) / 2, (271 + reach) / 2};
}

// Sets `count` pixels of the row from column `first` on: one pixel, then the
// filled run doubled by block copies (three-byte pixels defeat a plain loop's
// vectorising).
void Fill(std::uint8_t* row, int first, int count, Colour colour) {
    if (count <= 0) return;
    std::uint8_t* pixel = row + std::size_t(first) * 3;
    pixel[0] = RedOf(colour);
    pixel[1] = GreenOf(colour);
    pixel[2] = BlueOf(colour);
    const std::size_t total = std::size_t(count) * 3;
    for (std::size_t done = 3; done < total; done *= 2) {
        std::memcpy(pixel + done, pixel, std::min(done, total - done));
    }
}

}  // namespace

void DrawStencil(RgbImage& raster, Figure figure, int offsetX, int offsetY,
                 const TileColours& colours) {
    // The raster columns that the background rectangle covers.
    const int left = std::max(0, offsetX);
    const int right = std::min(raster.width - 1, offsetX + kBackgroundLast);
    for (int y = std::max(0, offsetY); y < raster.height && y - offsetY <= kBackgroundLast; ++y) {
        std::uint8_t* row = raster.Row(y);
        const Span columns = FigureColumns(figure, y - offsetY);
        const int figureLeft = std::max(left, columns.first + offsetX);
        const int figureRight = std::min(right, columns.last + offsetX);
        if (figureLeft > figureRight) {
            Fill(row, left, right - left + 1, colours.background);
            continue;
        }
        Fill(row, left, figureLeft - left, colours.background);
        Fill(row, figureLeft, figureRight - figureLeft + 1, colours.corner);
        Fill(row, figureRight + 1, right - figureRight, colours.background);
    }
}

}  // namespace orbelle
