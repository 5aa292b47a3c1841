#pragma once

#include "DenseColumns.h"
#include "KernelApply.h"
#include "RgbImage.h"
#include "ShrinkKernel.h"
#include "TapLists.h"

namespace orbelle {

// The linear shrink (LinearShrink.h) from one size to another, with all that
// depends only on the two sizes built once: the tap lists of both directions,
// the columns in dense form, and the kernel that applies them, chosen here
// and nowhere else. A tile set holds one plan per window size.
class ShrinkPlan {
public:
    // With the fastest kernel that the processor runs.
    ShrinkPlan(int sourceWidth, int sourceHeight, int width, int height);
    // From the tap lists across and down, which a caller with several plans
    // may have built once for all of them.
    ShrinkPlan(TapLists columns, TapLists rows);
    // With the given kernel, so that each can be run on its own; refuses one
    // that the processor cannot run with std::invalid_argument.
    ShrinkPlan(TapLists columns, TapLists rows, ShrinkKernel kernel);

    // The source must be of the plan's source size (std::invalid_argument).
    RgbImage Apply(const RgbImage& source) const;

    int sourceWidth() const { return columns_.sourceSize(); }
    int sourceHeight() const { return rows_.sourceSize(); }
    ShrinkKernel kernel() const { return kernel_; }

private:
    TapLists columns_;
    TapLists rows_;
    DenseColumns dense_;
    ShrinkKernel kernel_;
    KernelApply apply_;
};

}  // namespace orbelle
