#pragma once

#include "TapLists.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbelle {

// The AVX2 kernel's column table: the column lists as windows over one
// channel's row of sums:
// destination pixel x takes the sums first[x] to first[x] + lanes - 1 times
// its weights (taps moved onto an edge pixel merged, 0 where no tap falls).
// Pixels go in groups of eight, the last one filled up with empty windows
// (first 0, weights 0).
//
// Windows of up to 8 lanes are narrow: two go into one 256-bit multiply-add,
// so each group's firsts and weights are stored in the order x, x + 4,
// x + 1, x + 5, x + 2, x + 6, x + 3, x + 7. Wider ones take 16 lanes a step
// and are stored in pixel order.
struct Avx2Columns {
    explicit Avx2Columns(const TapLists& lists);

    // How many sums a channel's row must hold for the windows to read.
    std::size_t SumsRead() const { return lastFirst + lanes; }

    std::size_t lanes = 0;  // 8, or a multiple of 16
    std::size_t lastFirst = 0;
    std::vector<std::uint32_t> first;   // a multiple of 8 entries
    std::vector<std::int16_t> weights;  // lanes per entry of first
};

}  // namespace orbelle
