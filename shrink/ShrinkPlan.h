#pragma once

#include "PreparedShrink.h"
#include "RepeatedRows.h"
#include "RgbImage.h"
#include "ShrinkKernel.h"
#include "TapLists.h"

#include <memory>

namespace orbelle {

// The linear shrink (LinearShrink.h) from one size to another, with all that
// depends only on the two sizes built once: the kernel, chosen here and
// nowhere else, with the tables it reads, made from the tap lists of both
// directions. A tile set holds one plan per window size.
class ShrinkPlan {
public:
    // With the fastest kernel that the processor runs.
    ShrinkPlan(int sourceWidth, int sourceHeight, int width, int height);
    // From the tap lists across and down, which a caller with several plans
    // may have built once for all of them.
    ShrinkPlan(const TapLists& columns, const TapLists& rows);
    // With the given kernel, so that each can be run on its own; refuses one
    // that the processor cannot run with std::invalid_argument.
    ShrinkPlan(const TapLists& columns, const TapLists& rows, ShrinkKernel kernel);

    // The source must be of the plan's source size (std::invalid_argument).
    RgbImage Apply(const RgbImage& source) const;

    int sourceWidth() const { return sourceWidth_; }
    int sourceHeight() const { return rows_.sourceSize(); }
    ShrinkKernel kernel() const { return kernel_; }

private:
    int sourceWidth_;
    int width_;
    ShrinkKernel kernel_;
    TapLists rows_;  // down: the destination height, and the rows that repeat
    std::shared_ptr<const PreparedShrink> prepared_;  // shared by copies of the plan
};

}  // namespace orbelle
