#include "PixelPairColumns.h"

#include <algorithm>

namespace orbelle {

// A list's taps come in source order, so its window runs from its first
// tap's source to its last's.
PixelPairColumns::PixelPairColumns(const TapLists& lists) {
    for (int x = 0; x < lists.size(); ++x) {
        const auto list = lists[x];
        first.push_back(std::size_t(list.front().source));
        width = std::max(width, std::size_t(list.back().source - list.front().source + 2) &
                                    ~std::size_t{1});
    }
    pixelPairs.resize(first.size() * width / 2);
    for (int x = 0; x < lists.size(); ++x) {
        for (const Tap& tap : lists[x]) {
            const std::size_t k = std::size_t(tap.source) - first[std::size_t(x)];
            PixelPairWeights& pair = pixelPairs[(std::size_t(x) * width + k) / 2];
            // Weights of 0 or more that add up to 256: a merged one fits 16 bits.
            for (std::size_t lane = k % 2; lane < pair.lanes.size(); lane += 2) {
                pair.lanes[lane] = std::int16_t(pair.lanes[lane] + tap.weight);
            }
        }
    }
}

}  // namespace orbelle
