#include "InstructionSet.h"

namespace orbelle {

std::string_view NameOf(InstructionSet set) {
    switch (set) {
        case InstructionSet::Plain: return "Plain";
        case InstructionSet::Sse2: return "Sse2";
        case InstructionSet::Avx2: return "Avx2";
    }
    return "?";
}

bool ProcessorRuns(InstructionSet set) {
    switch (set) {
        case InstructionSet::Plain: return true;
        case InstructionSet::Sse2: return ORBELLE_X86_64 != 0;
        case InstructionSet::Avx2:
#if ORBELLE_X86_64
            return __builtin_cpu_supports("avx2") != 0;
#else
            return false;
#endif
    }
    return false;
}

}  // namespace orbelle
