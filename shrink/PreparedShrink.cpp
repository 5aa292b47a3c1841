#include "PreparedShrink.h"

#include <stdexcept>
#include <string>

namespace orbelle {

std::unique_ptr<const PreparedShrink> Prepare(ShrinkKernel kernel, const TapLists& columns,
                                              const TapLists& rows) {
    if (!ProcessorRuns(kernel)) {
        throw std::invalid_argument("this processor cannot run the shrink kernel " +
                                    std::string(NameOf(kernel)));
    }
    // Every kernel is named here, so that the compiler flags one added to
    // ShrinkKernel and left out.
    switch (kernel) {
        case ShrinkKernel::Portable: return PreparePortable(columns, rows);
#if ORBELLE_X86_64
        case ShrinkKernel::Sse2: return PrepareSse2(columns, rows);
        case ShrinkKernel::Avx2: return PrepareAvx2(columns, rows);
#else
        case ShrinkKernel::Sse2:
        case ShrinkKernel::Avx2: break;  // refused above
#endif
    }
    throw std::logic_error("no way to prepare the shrink kernel " + std::string(NameOf(kernel)));
}

}  // namespace orbelle
