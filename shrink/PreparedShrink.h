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
std::unique_ptr<const PreparedShrink> PreparePortable(const TapLists& columns,
                                                     const TapLists& rows);
// The x86-64 ones are built only for x86-64 (ORBELLE_X86_64).
std::unique_ptr<const PreparedShrink> PrepareSse2(const TapLists& columns, const TapLists& rows);
std::unique_ptr<const PreparedShrink> PrepareAvx2(const TapLists& columns, const TapLists& rows);

}  // namespace orbelle
