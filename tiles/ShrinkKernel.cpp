#include "ShrinkKernel.h"

#include "KernelApply.h"

#include <stdexcept>
#include <string>

namespace orbelle {

std::string_view NameOf(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return "Portable";
        case ShrinkKernel::Sse2Pairs: return "Sse2Pairs";
        case ShrinkKernel::Avx2Fours: return "Avx2Fours";
    }
    return "?";
}

bool ProcessorRuns(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return true;
#if defined(__SSE2__)
        case ShrinkKernel::Sse2Pairs: return true;
#endif
#if defined(__x86_64__)
        case ShrinkKernel::Avx2Fours: return __builtin_cpu_supports("avx2") != 0;
#endif
        default: return false;
    }
}

ShrinkKernel FastestKernel() {
    for (auto kernel = kShrinkKernels.rbegin(); kernel != kShrinkKernels.rend(); ++kernel) {
        if (ProcessorRuns(*kernel)) return *kernel;
    }
    return ShrinkKernel::Portable;
}

KernelApply ApplyOf(ShrinkKernel kernel) {
    if (!ProcessorRuns(kernel)) {
        throw std::invalid_argument("this processor cannot run the shrink kernel " +
                                    std::string(NameOf(kernel)));
    }
    switch (kernel) {
#if defined(__SSE2__)
        case ShrinkKernel::Sse2Pairs: return ShrinkByPairs;
#endif
#if defined(__x86_64__)
        case ShrinkKernel::Avx2Fours: return ShrinkByFours;
#endif
        default: return ShrinkPortably;
    }
}

}  // namespace orbelle
