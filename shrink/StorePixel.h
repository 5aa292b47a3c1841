#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

namespace orbelle {

// Divides the sums across in lanes red, green and blue by 65,536, truncating
// (they are 0..255 then, see ShortSums.h), and stores the three bytes.
[[gnu::always_inline]] inline void StorePixel(__m128i sums, std::uint8_t* out) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_srai_epi32(sums, 16), sums), sums);
    const auto pixel = std::uint32_t(_mm_cvtsi128_si32(bytes));
    std::memcpy(out, &pixel, 3);
}

}  // namespace orbelle
