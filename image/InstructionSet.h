#pragma once

#include <array>
#include <string_view>

// Code for particular processor instructions is chosen one way throughout:
// a piece of work with such versions (a shrink kernel) has a plain one too,
// and takes the fastest version that ProcessorRuns allows, chosen once per
// plan, never per row. Tests ask for each version by its set and hold it to
// the plain one.
//
// x86-64 code sits in #if ORBELLE_X86_64. A function that uses AVX2 is marked
// ORBELLE_AVX2, and only such functions are compiled for it: what they call
// without inlining stays code that every processor runs.
#if defined(__x86_64__)
#define ORBELLE_X86_64 1
#define ORBELLE_AVX2 [[gnu::target("avx2")]]
#else
#define ORBELLE_X86_64 0
#endif

namespace orbelle {

// Each set takes in those listed before it.
enum class InstructionSet {
    Plain,  // what the build targets
    Sse2,   // every x86-64 processor
    Avx2,
};

inline constexpr std::array kInstructionSets{InstructionSet::Plain, InstructionSet::Sse2,
                                             InstructionSet::Avx2};

std::string_view NameOf(InstructionSet set);

// Whether this build has code for the set and this processor runs it.
bool ProcessorRuns(InstructionSet set);

}  // namespace orbelle
