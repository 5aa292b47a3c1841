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
    switch (kernel) {
#if defined(__SSE2__)
        case ShrinkKernel::Sse2Pairs: return PrepareByPairs(columns, rows);
#endif
#if defined(__x86_64__)
        case ShrinkKernel::Avx2Planes: return PrepareByPlanes(columns, rows);
#endif
        default: return PreparePortably(columns, rows);
    }
}

}  // namespace orbelle
