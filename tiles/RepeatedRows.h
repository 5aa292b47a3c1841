#pragma once

#include "RgbImage.h"
#include "TapLists.h"

#include <vector>

namespace orbelle {

// The source rows that one destination row of a shrink takes, first to last.
struct SourceRows {
    int first;
    int last;
};

// Each list's span of source rows (the taps come in source order).
std::vector<SourceRows> SpansOf(const TapLists& rows);

// Which destination rows of a shrink repeat the row above: those for which
// every source row from the first that the row above takes to the last that
// this one takes holds the same pixels. Both then come to that one row's
// sums across times 256, which each list's weights add up to, and so to the
// same pixels. Rasters of flat figures have long runs of such rows.
//
// The spans must move only forward, as those of tap lists do. Source rows are
// compared only as far as needed, each once at most.
std::vector<bool> RepeatedRows(const RgbImage& source, const std::vector<SourceRows>& spans);

}  // namespace orbelle
