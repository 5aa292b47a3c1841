#pragma once

#include "RgbImage.h"
#include "TapLists.h"

#include <vector>

namespace orbelle {

// Which destination rows of a shrink down the row lists repeat the row
// above: those for which every source row from the first that the row above
// takes to the last that this one takes holds the same pixels. Both then
// come to that one row's sums across times 256, which each list's weights
// add up to, and so to the same pixels. Rasters of flat figures have long
// runs of such rows.
//
// The lists' taps come in source order and the lists move only forward, so
// source rows are compared only as far as needed, each once at most.
std::vector<bool> RepeatedRows(const RgbImage& source, const TapLists& rows);

}  // namespace orbelle
