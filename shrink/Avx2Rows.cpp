#include "Avx2Rows.h"

#include <algorithm>
#include <array>

namespace orbelle {
namespace {

void AddRowPair(int rowPair, int even, int odd, std::vector<RowPairTap>& out) {
    if (even == 0 && odd == 0) return;
    // Only a list of one row reaches 256, the other weight then being 0.
    if (even == 256 || odd == 256) {
        out.push_back({rowPair, std::uint8_t(even == 256), std::uint8_t(odd == 256)});
        even = std::min(even, 255);
        odd = std::min(odd, 255);
    }
    out.push_back({rowPair, std::uint8_t(even), std::uint8_t(odd)});
}

// The list's taps come in source order, those moved onto an edge row next to
// each other: each row pair's weights are added up in one pass.
void AddList(std::span<const Tap> list, std::vector<RowPairTap>& out) {
    int rowPair = list.front().source / 2;
    std::array<int, 2> weights{};
    for (const Tap& tap : list) {
        if (tap.source / 2 != rowPair) {
            AddRowPair(rowPair, weights[0], weights[1], out);
            rowPair = tap.source / 2;
            weights = {};
        }
        weights[std::size_t(tap.source % 2)] += tap.weight;
    }
    AddRowPair(rowPair, weights[0], weights[1], out);
}

}  // namespace

Avx2Rows::Avx2Rows(const TapLists& lists) {
    starts_.reserve(std::size_t(lists.size()) + 1);
    starts_.push_back(0);
    for (int i = 0; i < lists.size(); ++i) {
        AddList(lists[i], taps_);
        const int firstRowPair = taps_[std::size_t(starts_.back())].rowPair;
        widestList_ = std::max(widestList_, taps_.back().rowPair - firstRowPair + 1);
        starts_.push_back(int(taps_.size()));
    }
}

}  // namespace orbelle
