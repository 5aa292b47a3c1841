#pragma once

#include "RgbImage.h"
#include "TapLists.h"

#include <cstdint>
#include <span>

namespace orbelle {

// A sum down a column is at most 255 x 256 = 65,280. Started at 32,768 and
// wrapping at 16 bits, it ends as itself minus 32,768 read as a signed 16-bit
// number (-32,768 to 32,512): an operand that multiply-add instructions take.
inline constexpr std::uint16_t kDownStart = 0x8000;

// One destination row of a shrink filtered down: for every source column and
// channel, kDownStart plus the weighted channel of the rows on the list, in
// 16 bits. The weights must be positive and add up to at most 256.
void SumDown(std::span<std::uint16_t> sums, const RgbImage& source, std::span<const Tap> taps);

}  // namespace orbelle
