// Plain C++: the kernel every processor runs.
#include "PreparedShrink.h"
#include "ShrinkRows.h"

namespace orbelle {
namespace {

// One channel of one destination pixel at a time.
void SumAcrossOneByOne(const std::int16_t* sums, const DenseColumns& columns, std::uint8_t* out) {
    const WeightPair* pairs = columns.pairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::int32_t sum = kAcrossStart;
            for (std::size_t k = 0; k < columns.width; ++k) {
                sum += pairs[k / 2].lanes[k % 2] * in[3 * k + channel];
            }
            out[channel] = std::uint8_t(sum >> 16);
        }
        pairs += columns.width / 2;
        out += 3;
    }
}

}  // namespace

std::unique_ptr<const PreparedShrink> PreparePortably(const TapLists& columns,
                                                      const TapLists& rows) {
    return std::make_unique<DenseShrink<shrink_rows::SumDown, SumAcrossOneByOne>>(columns, rows);
}

}  // namespace orbelle
