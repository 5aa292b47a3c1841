#include "RowPairs.h"

#include <algorithm>
#include <array>

namespace orbelle {
namespace {

// The weights of pair rows first / 2 to last / 2, with taps moved onto the
// same source row merged.
void AddList(std::span<const Tap> list, std::vector<PairTap>& out) {
    const auto bySource = [](const Tap& a, const Tap& b) { return a.source < b.source; };
    const auto [low, high] = std::minmax_element(list.begin(), list.end(), bySource);
    for (int pair = low->source / 2; pair <= high->source / 2; ++pair) {
        std::array<int, 2> weights{};
        for (const Tap& tap : list) {
            if (tap.source / 2 == pair) weights[std::size_t(tap.source % 2)] += tap.weight;
        }
        if (weights[0] == 0 && weights[1] == 0) continue;
        // Only a list of one row reaches 256, the other weight then being 0.
        for (int& weight : weights) {
            if (weight == 256) {
                out.push_back({pair, std::uint8_t(weights[0] == 256), std::uint8_t(weights[1] == 256)});
                weight = 255;
            }
        }
        out.push_back({pair, std::uint8_t(weights[0]), std::uint8_t(weights[1])});
    }
}

}  // namespace

RowPairs::RowPairs(const TapLists& lists) : sourceSize_(lists.sourceSize()) {
    starts_.reserve(std::size_t(lists.size()) + 1);
    starts_.push_back(0);
    for (int i = 0; i < lists.size(); ++i) {
        AddList(lists[i], taps_);
        starts_.push_back(int(taps_.size()));
    }
}

}  // namespace orbelle
