#include "RowPairs.h"

#include <algorithm>
#include <array>

namespace orbelle {
namespace {

void AddPair(int pair, int even, int odd, std::vector<PairTap>& out) {
    if (even == 0 && odd == 0) return;
    // Only a list of one row reaches 256, the other weight then being 0.
    if (even == 256 || odd == 256) {
        out.push_back({pair, std::uint8_t(even == 256), std::uint8_t(odd == 256)});
        even = std::min(even, 255);
        odd = std::min(odd, 255);
    }
    out.push_back({pair, std::uint8_t(even), std::uint8_t(odd)});
}

// The list's taps come in source order, those moved onto an edge row next to
// each other: each pair's weights are added up in one pass.
void AddList(std::span<const Tap> list, std::vector<PairTap>& out) {
    int pair = list.front().source / 2;
    std::array<int, 2> weights{};
    for (const Tap& tap : list) {
        if (tap.source / 2 != pair) {
            AddPair(pair, weights[0], weights[1], out);
            pair = tap.source / 2;
            weights = {};
        }
        weights[std::size_t(tap.source % 2)] += tap.weight;
    }
    AddPair(pair, weights[0], weights[1], out);
}

}  // namespace

RowPairs::RowPairs(const TapLists& lists) {
    starts_.reserve(std::size_t(lists.size()) + 1);
    starts_.push_back(0);
    for (int i = 0; i < lists.size(); ++i) {
        AddList(lists[i], taps_);
        widestList_ =
            std::max(widestList_, taps_.back().pair - taps_[std::size_t(starts_.back())].pair + 1);
        starts_.push_back(int(taps_.size()));
    }
}

}  // namespace orbelle
