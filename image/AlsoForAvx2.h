#pragma once

// Marks a function whose loops run about twice as fast with AVX2: the
// compiler makes a second copy of it for AVX2, and the loader picks the copy
// that the processor can run. Everything the function inlines is compiled
// into both copies.
#if defined(__x86_64__) && defined(__linux__)
#define ORBELLE_ALSO_FOR_AVX2 [[gnu::target_clones("avx2", "default")]]
#else
#define ORBELLE_ALSO_FOR_AVX2
#endif
