#pragma once

#include "TapLists.h"

#include <cstdint>
#include <span>
#include <vector>

namespace orbelle {

// Two source rows of one destination row's list, side by side: an even row
// 2 x rowPair and the odd row after it, with their weights (0 to 255 each; a
// weight of 256 comes as two entries of the same row pair, 255 and 1).
struct RowPairTap {
    int rowPair;
    std::uint8_t even;
    std::uint8_t odd;
};

// The AVX2 kernel's row table: the row lists by pairs of source rows, for
// multiply-adds of bytes (vpmaddubsw), which take two rows at once. The weights must be 0 or
// more and add up to 256 per list, so no two of them add up to more.
class Avx2Rows {
public:
    explicit Avx2Rows(const TapLists& lists);

    int size() const { return int(starts_.size()) - 1; }
    // The most row pairs that one list reaches over, first to last. A list's
    // row pairs come in order, and each list's first and last are no earlier
    // than the list's before.
    int widestList() const { return widestList_; }
    std::span<const RowPairTap> operator[](int index) const {
        return {taps_.data() + starts_[index], taps_.data() + starts_[index + 1]};
    }

private:
    int widestList_ = 1;
    std::vector<RowPairTap> taps_;
    std::vector<int> starts_;  // list i is taps_[starts_[i], starts_[i + 1])
};

}  // namespace orbelle
