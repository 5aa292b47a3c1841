#include "ShrinkPlan.h"

#include <cstring>
#include <stdexcept>

namespace orbelle {

ShrinkPlan::ShrinkPlan(int sourceWidth, int sourceHeight, int width, int height)
    : ShrinkPlan(TapLists(sourceWidth, width), TapLists(sourceHeight, height)) {}

ShrinkPlan::ShrinkPlan(const TapLists& columns, const TapLists& rows)
    : ShrinkPlan(columns, rows, FastestKernel()) {}

ShrinkPlan::ShrinkPlan(const TapLists& columns, const TapLists& rows, ShrinkKernel kernel)
    : sourceWidth_(columns.sourceSize()), width_(columns.size()), kernel_(kernel), rows_(rows) {
    // The kernels' 16-bit sums (ShortSums.h) need weights of 0 or more, and every pair of sizes
    // gives them. A weight is rint(256 x t x scale) at a point t of the triangle, and zeros are
    // dropped; only the middle tap, which takes up the difference to 256, can end lower, by what
    // the others rounded up. Along each slope of the triangle the points are equally spaced, so
    // their rounding errors come in runs that add up to about half a unit at most for each unit of
    // weight the slope climbs: half the middle weight per slope, so the middle tap ends at 0 at
    // worst (9,473 to 37 has one; the tiles none), which the kernels take like any other weight.
    // Shrinking by more than 512, every weight rounds to 0 and one tap of 256 is left; enlarging,
    // at most two taps fall inside the triangle, whose exact weights add up to 256 at most.
    // scripts/tap-weight-search finds no pair that gives less among every size a JPEG can have
    // (1 to 65,500) to each tile size, 41, 25, 82 and 50: 262,000 pairs. The test
    // TapLists.NoWeightFallsBelowZero holds part of that search and the pairs near the ratios
    // where the errors line up (32, 48, ... 512 to 1). So a second way of summing, in wider
    // integers, would never run; a weight below 0 is a fault here, not a slower path.
    if (!columns.NoNegativeWeight() || !rows.NoNegativeWeight()) {
        throw std::logic_error("a tap list with a weight below 0");
    }
    prepared_ = Prepare(kernel, columns, rows);
}

RgbImage ShrinkPlan::Apply(const RgbImage& source) const {
    if (source.width != sourceWidth() || source.height != sourceHeight()) {
        throw std::invalid_argument("the picture is not of the shrink's source size");
    }
    // Every pixel of the result is written, by the kernel or as a copy.
    RgbImage result = RgbImage::ForOverwrite(width_, rows_.size());
    const std::vector<bool> repeats = RepeatedRows(source, rows_);
    prepared_->Apply(source, repeats, result);
    const std::size_t rowBytes = std::size_t(width_) * 3;
    for (int y = 1; y < result.height; ++y) {
        if (repeats[std::size_t(y)]) std::memcpy(result.Row(y), result.Row(y - 1), rowBytes);
    }
    return result;
}

}  // namespace orbelle
