#include "ShrinkPlan.h"

#include <stdexcept>
#include <utility>

namespace orbelle {
ShrinkPlan::ShrinkPlan(int sourceWidth, int sourceHeight, int width, int height)
    : ShrinkPlan(TapLists(sourceWidth, width), TapLists(sourceHeight, height)) {}

ShrinkPlan::ShrinkPlan(TapLists columns, TapLists rows)
    : ShrinkPlan(std::move(columns), std::move(rows), FastestKernel()) {}

ShrinkPlan::ShrinkPlan(TapLists columns, TapLists rows, ShrinkKernel kernel)
    : columns_(std::move(columns)),
      rows_(std::move(rows)),
      dense_(columns_),
      kernel_(kernel),
      apply_(ApplyOf(kernel)) {
    // The kernels' 16-bit sums (ShortSums.h) need every weight positive, and no pair of sizes gives
    // another. Each weight is rint(256 x t x scale) at a point t of the triangle, and zeros are
    // dropped; only the middle tap, which takes up the difference to 256, could end at 0 or below,
    // and only if the others rounded up by as much as its own weight. Shrinking by more than 512,
    // every weight rounds to 0 and one tap of 256 is left. Enlarging, at most two taps fall inside
    // the triangle, and their exact weights add up to 256 at most. In between, the rounding errors
    // along the two slopes of the triangle cancel out but for a few units, less than the middle
    // weight, which sits at the triangle's peak: every pair of sizes up to 2,000 and every size a
    // JPEG can have (1 to 65,500) to 41 and to 25 were checked, and the closest call, 48 to 1,
    // leaves it at 1. So a second way of summing, in wider integers, would never run.
    if (!columns_.AllWeightsPositive() || !rows_.AllWeightsPositive()) {
        throw std::logic_error("a tap list with a weight of 0 or less");
    }
}

RgbImage ShrinkPlan::Apply(const RgbImage& source) const {
    if (source.width != sourceWidth() || source.height != sourceHeight()) {
        throw std::invalid_argument("the picture is not of the shrink's source size");
    }
    RgbImage result(columns_.size(), rows_.size());
    apply_(source, dense_, rows_, result);
    return result;
}

}  // namespace orbelle
