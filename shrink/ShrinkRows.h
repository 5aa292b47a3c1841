#pragma once

#include "DenseColumns.h"
#include "PreparedShrink.h"
#include "RgbImage.h"
#include "ShortSums.h"
#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The loop that the portable and SSE2 kernels run, and the sums down, where
// most of a shrink's time goes. Both are compiled in each kernel's own file,
// for the kernel's instructions.
namespace orbelle::shrink_rows {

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
[[gnu::always_inline]] inline void SumDown(std::span<DownSum> sums, const RgbImage& source,
                                           std::span<const Tap> taps) {
    // Every list has at least one tap.
    AddUpToFourRows<true>(sums, source, taps.first(std::min<std::size_t>(taps.size(), 4)));
    for (std::size_t next = 4; next < taps.size(); next += 4) {
        AddUpToFourRows<false>(sums, source,
                               taps.subspan(next, std::min<std::size_t>(taps.size() - next, 4)));
    }
}

}  // namespace orbelle::shrink_rows

namespace orbelle {

// Fills every row of the result but those marked in repeats: the row summed
// down by the kernel's SumDown (shrink_rows::SumDown or a copy of it), then
// across by its SumAcross(sums, columns, out), which takes the sums read as
// signed and writes each destination pixel's red, green and blue.
template <auto SumDown, auto SumAcross>
[[gnu::always_inline]] inline void ShrinkRows(const RgbImage& source, const DenseColumns& columns,
                                              const TapLists& rows,
                                              const std::vector<bool>& repeats, RgbImage& result) {
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<DownSum> sums(columns.SumsPerRow(std::size_t(source.width)));
    const auto* signedSums = reinterpret_cast<const std::int16_t*>(sums.data());
    for (int y = 0; y < result.height; ++y) {
        if (repeats[std::size_t(y)]) continue;
        SumDown(std::span(sums).first(lanes), source, rows[y]);
        SumAcross(signedSums, columns, result.Row(y));
    }
}

// A kernel that sums down with SumDown and across with SumAcross (as
// ShrinkRows takes them), over the row lists and the columns in dense form.
template <auto SumDown, auto SumAcross>
class DenseShrink final : public PreparedShrink {
public:
    DenseShrink(const TapLists& columns, const TapLists& rows) : columns_(columns), rows_(rows) {}

    void Apply(const RgbImage& source, const std::vector<bool>& repeats,
               RgbImage& result) const override {
        ShrinkRows<SumDown, SumAcross>(source, columns_, rows_, repeats, result);
    }

private:
    DenseColumns columns_;
    TapLists rows_;
};

}  // namespace orbelle
