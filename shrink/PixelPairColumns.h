#pragma once

#include "TapLists.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbelle {

// Two weights of one destination pixel, for a pair of neighbouring source pixels,
// repeated across a 16-byte vector: an operand of a multiply-add.
struct alignas(16) PixelPairWeights {
    std::array<std::int16_t, 8> lanes;
};

// The column table of the down-then-across loop, weights by pixel pairs:
// destination pixel x reads the source pixels first[x] to
// first[x] + width - 1, each once (taps moved onto an edge pixel merged),
// with weight 0 where no tap falls. The width is even, so that the SSE2
// kernel takes whole steps of two; the portable one reads a sum at a time.
// The weights must be 0 or more and add up to 256 per list.
struct PixelPairColumns {
    explicit PixelPairColumns(const TapLists& lists);

    // How many sums a row of a source this wide must hold: a window may reach
    // past the last pixel (with weight 0), and a pixel is read with one lane
    // more than its three.
    std::size_t SumsPerRow(std::size_t sourceWidth) const { return (sourceWidth + width) * 3 + 1; }

    std::size_t width = 0;
    std::vector<std::size_t> first;
    std::vector<PixelPairWeights> pixelPairs;  // width / 2 per destination pixel
};

}  // namespace orbelle
