#pragma once

#include <cstdint>

namespace orbelle {

// The 16-bit sums in which every kernel filters, and why they are exact (the
// AVX2 kernel reaches the same signed sums down its own way).
//
// Down: every destination row is first summed down the source rows on its tap
// list, for each source column and channel. The weights are 0 or more and add
// up to 256, so a sum is 0 to 255 x 256 = 65,280. Started at kDownStart and
// wrapping at 16 bits, it ends as itself minus 32,768 read as signed (-32,768
// to 32,512): an operand that multiply-add instructions take.
//
// Across: each destination pixel then adds up its window of such sums times
// the column weights (0 to 256). No product exceeds 32,768 x 256 = 2^23 in
// size and the weights add up to 256, so every partial sum fits 32 bits and
// the total is the true sum minus 256 x 32,768; kAcrossStart gives that back.
// The true sum is 0 to 255 x 65,536, so its top 16 bits are the channel,
// truncated, and need no clamping.
using DownSum = std::uint16_t;

inline constexpr DownSum kDownStart = 0x8000;
inline constexpr std::int32_t kAcrossStart = 256 * std::int32_t{kDownStart};

}  // namespace orbelle
