#include "SumsDown.h"

#include "AlsoForAvx2.h"

#include <algorithm>
#include <array>

namespace orbelle {
namespace {

// Adds Count weighted source rows to the sums, or with Start, sets the sums
// to kDownStart plus them. Taking several rows in one sweep keeps each sum
// in a register between them.
template <int Count, bool Start>
[[gnu::always_inline]] inline void AddRows(std::span<std::uint16_t> sums, const RgbImage& source,
                                           const Tap* taps) {
    std::array<const std::uint8_t*, Count> rows;
    std::array<std::uint16_t, Count> weights;
    for (int i = 0; i < Count; ++i) {
        rows[i] = source.Row(taps[i].source);
        weights[i] = std::uint16_t(taps[i].weight);
    }
    for (std::size_t lane = 0; lane < sums.size(); ++lane) {
        std::uint16_t sum = Start ? kDownStart : sums[lane];
        for (int i = 0; i < Count; ++i) sum += std::uint16_t(weights[i] * rows[i][lane]);
        sums[lane] = sum;
    }
}

// One to four rows in one sweep.
template <bool Start>
[[gnu::always_inline]] inline void AddUpToFourRows(std::span<std::uint16_t> sums,
                                                   const RgbImage& source,
                                                   std::span<const Tap> taps) {
    switch (taps.size()) {
        case 1: AddRows<1, Start>(sums, source, taps.data()); break;
        case 2: AddRows<2, Start>(sums, source, taps.data()); break;
        case 3: AddRows<3, Start>(sums, source, taps.data()); break;
        default: AddRows<4, Start>(sums, source, taps.data()); break;
    }
}

}  // namespace

// Most of a shrink's time is spent here; with AVX2 it takes twice the lanes
// at a time.
ORBELLE_ALSO_FOR_AVX2
void SumDown(std::span<std::uint16_t> sums, const RgbImage& source, std::span<const Tap> taps) {
    // Every list has at least one tap.
    AddUpToFourRows<true>(sums, source, taps.first(std::min<std::size_t>(taps.size(), 4)));
    for (std::size_t next = 4; next < taps.size(); next += 4) {
        AddUpToFourRows<false>(sums, source,
                               taps.subspan(next, std::min<std::size_t>(taps.size() - next, 4)));
    }
}

}  // namespace orbelle
