// Plain C++: the kernel every processor runs.
#include "PreparedShrink.h"
#include "DownThenAcrossLoop.h"

namespace orbelle {
namespace {

// One channel of one destination pixel at a time.
void SumAcrossOneByOne(const std::int16_t* sums, const PixelPairColumns& columns, std::uint8_t* out) {
    const PixelPairWeights* pixelPairs = columns.pixelPairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::int32_t sum = kAcrossStart;
            for (std::size_t k = 0; k < columns.width; ++k) {
                sum += pixelPairs[k / 2].lanes[k % 2] * in[3 * k + channel];
            }
            out[channel] = std::uint8_t(sum >> 16);
        }
        pixelPairs += columns.width / 2;
        out += 3;
    }
}

}  // namespace

std::unique_ptr<const PreparedShrink> PreparePortable(const TapLists& columns,
                                                      const TapLists& rows) {
    return std::make_unique<DownThenAcrossShrink<SumAcrossOneByOne>>(columns, rows);
}

}  // namespace orbelle
