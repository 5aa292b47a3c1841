#pragma once

#include "PixelPairColumns.h"
#include "PreparedShrink.h"
#include "RgbImage.h"
#include "ShortSums.h"
#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The loop that the portable and the SSE2 kernel share: each destination row
// summed down into one row of 16-bit sums, channels interleaved as in the
// source, then across by the kernel's SumAcross over the PixelPairColumns
// table. The sums down, where most of the time goes, are
// compiled in each kernel's own file, for that kernel's instructions.
namespace orbelle::down_then_across {

// Adds Count weighted source rows to the sums, or with Start, sets the sums
// to kDownStart plus them. Taking several rows in one sweep keeps each sum
// in a register between them.
template <int Count, bool Start>
[[gnu::always_inline]] inline void AddRows(std::span<DownSum> sums, const RgbImage& source,
                                           const Tap* taps) {
    std::array<const std::uint8_t*, Count> rows;
    std::array<DownSum, Count> weights;
    for (int i = 0; i < Count; ++i) {
        rows[i] = source.Row(taps[i].source);
        weights[i] = DownSum(taps[i].weight);
    }
    for (std::size_t lane = 0; lane < sums.size(); ++lane) {
        DownSum sum = Start ? kDownStart : sums[lane];
        for (int i = 0; i < Count; ++i) sum += DownSum(weights[i] * rows[i][lane]);
        sums[lane] = sum;
    }
}

// One to four rows in one sweep.
template <bool Start>
[[gnu::always_inline]] inline void AddUpToFourRows(std::span<DownSum> sums, const RgbImage& source,
                                                   std::span<const Tap> taps) {
    switch (taps.size()) {
        case 1: AddRows<1, Start>(sums, source, taps.data()); break;
        case 2: AddRows<2, Start>(sums, source, taps.data()); break;
        case 3: AddRows<3, Start>(sums, source, taps.data()); break;
        default: AddRows<4, Start>(sums, source, taps.data()); break;
    }
}

// One destination row filtered down: for every source column and channel,
// kDownStart plus the weighted channel of the rows on the list.
[[gnu::always_inline]] inline void SumDownRows(std::span<DownSum> sums, const RgbImage& source,
                                               std::span<const Tap> taps) {
    // Every list has at least one tap.
    AddUpToFourRows<true>(sums, source, taps.first(std::min<std::size_t>(taps.size(), 4)));
    for (std::size_t next = 4; next < taps.size(); next += 4) {
        AddUpToFourRows<false>(sums, source,
                               taps.subspan(next, std::min<std::size_t>(taps.size() - next, 4)));
    }
}

}  // namespace orbelle::down_then_across

namespace orbelle {

// Fills every row of the result but those marked in repeats: the row summed
// down, then across by SumAcross(sums, columns, out), which takes the sums
// read as signed and writes each destination pixel's red, green and blue.
template <auto SumAcross>
[[gnu::always_inline]] inline void LoopOverRows(const RgbImage& source, const PixelPairColumns& columns,
                                                const TapLists& rows,
                                                const std::vector<bool>& repeats,
                                                RgbImage& result) {
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<DownSum> sums(columns.SumsPerRow(std::size_t(source.width)));
    const auto* signedSums = reinterpret_cast<const std::int16_t*>(sums.data());
    for (int y = 0; y < result.height; ++y) {
        if (repeats[std::size_t(y)]) continue;
        down_then_across::SumDownRows(std::span(sums).first(lanes), source, rows[y]);
        SumAcross(signedSums, columns, result.Row(y));
    }
}

// A kernel that runs the loop with its SumAcross, over the row lists and the
// PixelPairColumns table.
template <auto SumAcross>
class DownThenAcrossShrink final : public PreparedShrink {
public:
    DownThenAcrossShrink(const TapLists& columns, const TapLists& rows)
        : columns_(columns), rows_(rows) {}

    void Apply(const RgbImage& source, const std::vector<bool>& repeats,
               RgbImage& result) const override {
        LoopOverRows<SumAcross>(source, columns_, rows_, repeats, result);
    }

private:
    PixelPairColumns columns_;
    TapLists rows_;
};

}  // namespace orbelle
