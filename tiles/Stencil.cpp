#include "Stencil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace orbelle {
namespace {

constexpr int kBackgroundLast = kStencilSize - 2;  // 271
constexpr int kFigureFirst = 16;
constexpr int kFigureLast = 255;

struct Span {
    int first;
    int last;  // first > last when empty

    bool operator==(const Span&) const = default;
};

// The largest r with r * r <= n, for n up to 240^2.
constexpr int FloorSquareRoot(int n) {
    int root = 0;
    for (int bit = 256; bit > 0; bit /= 2) {
        if ((root + bit) * (root + bit) <= n) root += bit;
    }
    return root;
}

// In doubled coordinates the disc's centre is 272 and a pixel's centre
// 2x + 1, all integers, so the test (2x + 1 - 272)^2 + (2y + 1 - 272)^2 <= 240^2
// is exact. Its reach in each row, worked out once, by the compiler:
// |2x + 1 - 272| <= reach.
constexpr std::array<int, kFigureLast - kFigureFirst + 1> kDiscReach = [] {
    std::array<int, kFigureLast - kFigureFirst + 1> reaches{};
    for (int y = kFigureFirst; y <= kFigureLast; ++y) {
        const int dy = 2 * y + 1 - 272;
        reaches[std::size_t(y - kFigureFirst)] = FloorSquareRoot(240 * 240 - dy * dy);
    }
    return reaches;
}();

// The figure's columns in stencil row y.
Span FigureColumns(Figure figure, int y) {
    if (y < kFigureFirst || y > kFigureLast) return {1, 0};
    if (figure == Figure::Square) return {kFigureFirst, kFigureLast};
    const int reach = kDiscReach[std::size_t(y - kFigureFirst)];
    return {(271 - reach + 1) / 2, (271 + reach) / 2};
}

// One row of a raster's width in one colour, to copy runs of that colour from:
// a run is then a single block copy (three-byte pixels defeat a plain loop's
// vectorising).
std::vector<std::uint8_t> ColourRow(int width, Colour colour) {
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    if (row.empty()) return row;
    row[0] = RedOf(colour);
    row[1] = GreenOf(colour);
    row[2] = BlueOf(colour);
    // Each copy doubles the pixels set.
    for (std::size_t set = 3; set < row.size(); set *= 2) {
        std::memcpy(row.data() + set, row.data(), std::min(set, row.size() - set));
    }
    return row;
}

void Fill(std::uint8_t* row, int first, int count, const std::vector<std::uint8_t>& colourRow) {
    if (count <= 0) return;
    std::memcpy(row + std::size_t(first) * 3, colourRow.data(), std::size_t(count) * 3);
}

}  // namespace

void DrawStencil(RgbImage& raster, Figure figure, int offsetX, int offsetY,
                 const Settings& settings) {
    // The raster columns that the background rectangle covers.
    const int left = std::max(0, offsetX);
    const int right = std::min(raster.width - 1, offsetX + kBackgroundLast);
    if (left > right) return;
    const std::vector<std::uint8_t> background = ColourRow(raster.width, settings.background);
    const std::vector<std::uint8_t> corner = ColourRow(raster.width, settings.boxColour);
    const std::size_t stride = std::size_t(raster.width) * 3;
    const int top = std::max(0, offsetY);
    Span above{};
    for (int y = top; y < raster.height && y - offsetY <= kBackgroundLast; ++y) {
        std::uint8_t* row = raster.Row(y);
        const Span columns = FigureColumns(figure, y - offsetY);
        // A row that shows the figure's columns of the row above is a copy of it.
        if (y > top && columns == above) {
            std::memcpy(row + std::size_t(left) * 3, row - stride + std::size_t(left) * 3,
                        std::size_t(right - left + 1) * 3);
            continue;
        }
        above = columns;
        const int figureLeft = std::max(left, columns.first + offsetX);
        const int figureRight = std::min(right, columns.last + offsetX);
        if (figureLeft > figureRight) {
            Fill(row, left, right - left + 1, background);
            continue;
        }
        Fill(row, left, figureLeft - left, background);
        Fill(row, figureLeft, figureRight - figureLeft + 1, corner);
        Fill(row, figureRight + 1, right - figureRight, background);
    }
}

}  // namespace orbelle
