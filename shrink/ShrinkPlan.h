#pragma once

// The shrink, as a whole: TapLists turns two sizes into one list of integer
// weights per destination column or row. A ShrinkPlan holds both
// directions' lists and a kernel, the fastest that the processor runs
// (ShrinkKernel.h), prepared once with tables of its own made from the lists:
//   Portable, Sse2  one loop (DownThenAcrossLoop.h): each destination row
//                   summed down into one row of 16-bit sums (ShortSums.h),
//                   then across by the PixelPairColumns table, a pixel pair
//                   a step (Sse2) or one sum at a time (Portable);
//   Avx2            two source rows at once down (Avx2Rows: row pairs), each
//                   channel into a plane of its own, then across by windows
//                   eight destination pixels a step (Avx2Columns).
// Apply finds the destination rows that repeat the row above (RepeatedRows),
// which the kernels skip and the plan copies. All kernels give the same
// integers as the plain double sum; the tests hold each to it.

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
