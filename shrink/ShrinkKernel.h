#pragma once

#include <array>
#include <string_view>

namespace orbelle {

// The ways a shrink can be computed. All give the same integers; each later
// one is faster where the processor runs it.
enum class ShrinkKernel {
    Portable,   // plain C++, one channel at a time
    Sse2Pairs,  // SSE2 multiply-adds, two source pixels a step
    Avx2Planes,  // AVX2, two source rows a step down, each channel on its own across
};

inline constexpr std::array kShrinkKernels{ShrinkKernel::Portable, ShrinkKernel::Sse2Pairs,
                                           ShrinkKernel::Avx2Planes};

std::string_view NameOf(ShrinkKernel kernel);

// Whether this build has the kernel and this processor has its instructions.
bool ProcessorRuns(ShrinkKernel kernel);

// The fastest kernel that the processor runs.
ShrinkKernel FastestKernel();

}  // namespace orbelle
