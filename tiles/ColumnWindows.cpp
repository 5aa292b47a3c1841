#include "ColumnWindows.h"

#include <algorithm>

namespace orbelle {
namespace {

// Where pixel x's weights go: the narrow windows of a group interleaved.
std::size_t Slot(std::size_t x, bool narrow) {
    if (!narrow) return x;
    const std::size_t inGroup = x % 8;
    return x - inGroup + (inGroup % 4) * 2 + inGroup / 4;
}

}  // namespace

ColumnWindows::ColumnWindows(const TapLists& lists) : pixels(std::size_t(lists.size())) {
    const auto bySource = [](const Tap& a, const Tap& b) { return a.source < b.source; };
    first.assign((pixels + 7) / 8 * 8, 0);
    std::size_t span = 1;
    for (std::size_t x = 0; x < pixels; ++x) {
        const auto list = lists[int(x)];
        const auto [low, high] = std::minmax_element(list.begin(), list.end(), bySource);
        first[x] = std::uint32_t(low->source);
        span = std::max(span, std::size_t(high->source - low->source + 1));
    }
    lanes = span <= 8 ? 8 : (span + 15) / 16 * 16;
    lastFirst = *std::max_element(first.begin(), first.end());
    std::vector<std::uint32_t> firstBySlot(first.size(), 0);
    weights.assign(first.size() * lanes, 0);
    for (std::size_t x = 0; x < pixels; ++x) {
        const std::size_t slot = Slot(x, narrow());
        firstBySlot[slot] = first[x];
        for (const Tap& tap : lists[int(x)]) {
            std::int16_t& weight = weights[slot * lanes + std::size_t(tap.source) - first[x]];
            weight = std::int16_t(weight + tap.weight);
        }
    }
    first = std::move(firstBySlot);
}

}  // namespace orbelle
