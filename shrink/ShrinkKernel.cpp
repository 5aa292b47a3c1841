#include "ShrinkKernel.h"

namespace orbelle {

std::string_view NameOf(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return "Portable";
        case ShrinkKernel::Sse2: return "Sse2";
        case ShrinkKernel::Avx2: return "Avx2";
    }
    return "?";
}

InstructionSet InstructionsOf(ShrinkKernel kernel) {
    switch (kernel) {
        case ShrinkKernel::Portable: return InstructionSet::Plain;
        case ShrinkKernel::Sse2: return InstructionSet::Sse2;
        case ShrinkKernel::Avx2: return InstructionSet::Avx2;
    }
    return InstructionSet::Plain;
}

bool ProcessorRuns(ShrinkKernel kernel) { return ProcessorRuns(InstructionsOf(kernel)); }

// The kernels are listed slowest first.
ShrinkKernel FastestKernel() {
    ShrinkKernel fastest = ShrinkKernel::Portable;
    for (const ShrinkKernel kernel : kShrinkKernels) {
        if (ProcessorRuns(kernel)) fastest = kernel;
    }
    return fastest;
}

}  // namespace orbelle
