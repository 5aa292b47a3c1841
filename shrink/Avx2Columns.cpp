#include "Avx2Columns.h"

#include <algorithm>

namespace orbelle {
namespace {

// Where pixel x's window goes: the narrow windows of a group interleaved.
std::size_t Slot(std::size_t x, bool narrow) {
    if (!narrow) return x;
    const std::size_t inGroup = x % 8;
    return x - inGroup + (inGroup % 4) * 2 + inGroup / 4;
}

}  // namespace

// A list's taps come in source order, so its window runs from its first
// tap's source to its last's.
Avx2Columns::Avx2Columns(const TapLists& lists) {
    const auto pixels = std::size_t(lists.size());
    std::size_t span = 1;
    for (std::size_t x = 0; x < pixels; ++x) {
        const auto list = lists[int(x)];
        span = std::max(span, std::size_t(list.back().source - list.front().source + 1));
    }
    lanes = span <= 8 ? 8 : (span + 15) / 16 * 16;
    first.assign((pixels + 7) / 8 * 8, 0);
    weights.assign(first.size() * lanes, 0);
    for (std::size_t x = 0; x < pixels; ++x) {
        const auto list = lists[int(x)];
        const auto start = std::size_t(list.front().source);
        const std::size_t slot = Slot(x, lanes == 8);
        first[slot] = std::uint32_t(start);
        lastFirst = std::max(lastFirst, start);
        for (const Tap& tap : list) {
            std::int16_t& weight = weights[slot * lanes + std::size_t(tap.source) - start];
            weight = std::int16_t(weight + tap.weight);
        }
    }
}

}  // namespace orbelle
