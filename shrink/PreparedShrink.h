#pragma once

#include "RgbImage.h"
#include "ShrinkKernel.h"
#include "TapLists.h"

#include <memory>
#include <vector>

namespace orbelle {

// A shrink kernel with the tables it reads, built from the tap lists once,
// when a plan is made.
class PreparedShrink {
public:
    virtual ~PreparedShrink() = default;
    // Fills the result, already of the destination size, from the source,
    // which is of the source size; leaves the rows marked in repeats, which
    // the caller copies from the row above.
    virtual void Apply(const RgbImage& source, const std::vector<bool>& repeats,
                       RgbImage& result) const = 0;
};

// The kernel with its tables; refuses one that the processor cannot run
// with std::invalid_argument.
std::unique_ptr<const PreparedShrink> Prepare(ShrinkKernel kernel, const TapLists& columns,
                                              const TapLists& rows);

// Each kernel's, in a file of its own.
std::unique_ptr<const PreparedShrink> PreparePortably(const TapLists& columns,
                                                      const TapLists& rows);
#if defined(__SSE2__)
std::unique_ptr<const PreparedShrink> PrepareByPairs(const TapLists& columns, const TapLists& rows);
#endif
#if defined(__x86_64__)
std::unique_ptr<const PreparedShrink> PrepareByPlanes(const TapLists& columns,
                                                      const TapLists& rows);
#endif

}  // namespace orbelle
