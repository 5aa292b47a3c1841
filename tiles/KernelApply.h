#pragma once

#include "DenseColumns.h"
#include "RgbImage.h"
#include "ShrinkKernel.h"
#include "TapLists.h"

namespace orbelle {

// Fills the result, already of the destination size, from the source with
// the column lists in dense form and the row lists.
using KernelApply = void (*)(const RgbImage& source, const DenseColumns& columns,
                             const TapLists& rows, RgbImage& result);

// Each kernel's apply function, in a file of its own.
void ShrinkPortably(const RgbImage& source, const DenseColumns& columns, const TapLists& rows,
                    RgbImage& result);
#if defined(__SSE2__)
void ShrinkByPairs(const RgbImage& source, const DenseColumns& columns, const TapLists& rows,
                   RgbImage& result);
#endif
#if defined(__x86_64__)
void ShrinkByFours(const RgbImage& source, const DenseColumns& columns, const TapLists& rows,
                   RgbImage& result);
#endif

// The apply function of a kernel that the processor runs.
KernelApply ApplyOf(ShrinkKernel kernel);

}  // namespace orbelle
