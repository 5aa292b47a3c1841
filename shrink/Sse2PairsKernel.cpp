// SSE2, which every x86-64 processor has: two source pixels a step.
#if defined(__SSE2__)

#include "PreparedShrink.h"
#include "ShrinkRows.h"
#include "StorePixel.h"

#include <emmintrin.h>

namespace orbelle {
namespace {

// Each pair of channels multiplied by its pair of weights and added
// (pmaddwd), in lanes red, green, blue and one ignored.
void SumAcrossByPairs(const std::int16_t* sums, const DenseColumns& columns, std::uint8_t* out) {
    const WeightPair* pairs = columns.pairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
        __m128i sum = _mm_set1_epi32(kAcrossStart);
        for (std::size_t k = 0; k < columns.width; k += 2, ++pairs) {
            const auto* at = reinterpret_cast<const __m128i*>(in + 3 * k);
            const auto* next = reinterpret_cast<const __m128i*>(in + 3 * k + 3);
            const __m128i both = _mm_unpacklo_epi16(_mm_loadl_epi64(at), _mm_loadl_epi64(next));
            const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(pairs));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(both, weights));
        }
        StorePixel(sum, out);
        out += 3;
    }
}

}  // namespace

std::unique_ptr<const PreparedShrink> PrepareByPairs(const TapLists& columns,
                                                     const TapLists& rows) {
    return std::make_unique<DenseShrink<shrink_rows::SumDown, SumAcrossByPairs>>(columns, rows);
}

}  // namespace orbelle

#endif
