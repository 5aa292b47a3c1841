#pragma once

#include "InstructionSet.h"

#include <array>
#include <string_view>

namespace orbelle {

// The ways a shrink can be computed. All give the same integers; each later
// one is faster where the processor runs it.
enum class ShrinkKernel {
    Portable,  // plain C++, one channel at a time
    Sse2,      // SSE2 multiply-adds, a pair of source pixels a step across
    Avx2,      // AVX2, a pair of source rows a step down, each channel on its own across
};

inline constexpr std::array kShrinkKernels{ShrinkKernel::Portable, ShrinkKernel::Sse2,
                                           ShrinkKernel::Avx2};

std::string_view NameOf(ShrinkKernel kernel);

// The instructions the kernel is made of.
InstructionSet InstructionsOf(ShrinkKernel kernel);

// Whether this build has the kernel and this processor has its instructions.
bool ProcessorRuns(ShrinkKernel kernel);

// The fastest kernel that the processor runs.
ShrinkKernel FastestKernel();

}  // namespace orbelle
