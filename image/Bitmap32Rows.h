#pragma once

#include "InstructionSet.h"

#include <cstdint>

namespace orbelle {

// The pixel loops of the 32-bit bitmap, which the encoder and decoder take
// for the fastest instruction set the processor runs.
struct Bitmap32Rows {
    // Red, green, blue to blue, green, red, 255, for width pixels.
    void (*write)(const std::uint8_t* in, std::uint8_t* out, int width);
    // Blue, green, red, any to red, green, blue, for width pixels.
    void (*read)(const std::uint8_t* in, std::uint8_t* out, int width);
};

// The loops compiled for the set (the plain ones where it has none of its
// own); refuses a set that the processor cannot run with
// std::invalid_argument.
Bitmap32Rows Bitmap32RowsFor(InstructionSet set);

}  // namespace orbelle
