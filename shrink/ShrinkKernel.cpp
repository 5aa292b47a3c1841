#include "ShrinkKernel.h"

namespace orbelle {

std::string_view NameOf(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return "Portable";
        case ShrinkKernel::Sse2Pairs: return "Sse2Pairs";
        case ShrinkKernel::Avx2Planes: return "Avx2Planes";
    }
    return "?";
}

namespace {

#if defined(__SSE2__)
constexpr bool kBuiltWithSse2 = true;
#else
constexpr bool kBuiltWithSse2 = false;
#endif

bool HasAvx2() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

}  // namespace

bool ProcessorRuns(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return true;
        case ShrinkKernel::Sse2Pairs: return kBuiltWithSse2;
        case ShrinkKernel::Avx2Planes: return HasAvx2();
    }
    return false;
}

// The kernels are listed slowest first.
ShrinkKernel FastestKernel() {
    ShrinkKernel fastest = ShrinkKernel::Portable;
    for (const ShrinkKernel kernel : kShrinkKernels) {
        if (ProcessorRuns(kernel)) fastest = kernel;
    }
    return fastest;
}

}  // namespace orbelle
