#pragma once

#include <cstddef>

namespace orbelle::bench {

// Heap bytes in use, counted by the malloc family of this executable, which
// libjpeg and operator new both go through.
std::size_t HeapInUse();

// Starts a new peak at the bytes now in use; returns the highest use since.
void ResetHeapPeak();
std::size_t HeapPeak();

}  // namespace orbelle::bench
