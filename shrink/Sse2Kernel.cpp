// SSE2, which every x86-64 processor has: two source pixels a step.
#include "InstructionSet.h"

#if ORBELLE_X86_64

#include "PreparedShrink.h"
#include "DownThenAcrossLoop.h"
#include "StorePixel.h"

#include <emmintrin.h>

namespace orbelle {
namespace {

// Two source pixels a step: each channel of the pixel pair multiplied by its
// weight and the two added (pmaddwd), in lanes red, green, blue and one
// ignored.
void SumAcrossTwoPixelsAStep(const std::int16_t* sums, const PixelPairColumns& columns,
                             std::uint8_t* out) {
    const PixelPairWeights* pixelPairs = columns.pixelPairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
        __m128i sum = _mm_set1_epi32(kAcrossStart);
        for (std::size_t k = 0; k < columns.width; k += 2, ++pixelPairs) {
            const auto* at = reinterpret_cast<const __m128i*>(in + 3 * k);
            const auto* next = reinterpret_cast<const __m128i*>(in + 3 * k + 3);
            const __m128i both = _mm_unpacklo_epi16(_mm_loadl_epi64(at), _mm_loadl_epi64(next));
            const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(pixelPairs));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(both, weights));
        }
        StorePixel(sum, out);
        out += 3;
    }
}

}  // namespace

std::unique_ptr<const PreparedShrink> PrepareSse2(const TapLists& columns,
                                                     const TapLists& rows) {
    return std::make_unique<DownThenAcrossShrink<SumAcrossTwoPixelsAStep>>(columns, rows);
}

}  // namespace orbelle

#endif
