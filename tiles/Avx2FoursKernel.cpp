// AVX2, where the processor has it: four source pixels a step across, and
// twice the lanes of SSE2 in the sums down.
#if defined(__x86_64__)

#include "KernelApply.h"
#include "ShrinkRows.h"
#include "StorePixel.h"

#include <immintrin.h>

namespace orbelle {
namespace {

// Two pairs side by side: each pair's channels loaded at once and put in
// multiply-add order by a byte shuffle. Width is the windows' width where
// known at compile time, so that the loop unrolls, or 0 for any.
template <std::size_t Width>
[[gnu::target("avx2"), gnu::noinline]] void SumAcrossByFours(const std::int16_t* sums,
                                              const DenseColumns& columns, std::uint8_t* out) {
    const std::size_t width = Width != 0 ? Width : columns.width;
    // R0 G0 B0 R1 G1 B1 R2 G2 -> R0 R1 G0 G1 B0 B1 0 0, in both halves.
    const __m256i sideBySide =
        _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1,  //
                         0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1);
    const WeightPair* pairs = columns.pairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
        __m256i sum = _mm256_setzero_si256();
        for (std::size_t k = 0; k < width; k += 4, pairs += 2) {
            const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * k));
            const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * k + 6));
            const __m256i four = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
            const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs));
            const __m256i paired = _mm256_shuffle_epi8(four, sideBySide);
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(paired, weights));
        }
        const __m128i both =
            _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        StorePixel(_mm_add_epi32(both, _mm_set1_epi32(kAcrossStart)), out);
        out += 3;
    }
}

// The sums down, compiled for AVX2. Like the sums across, they stay a
// function of their own: inlined into the kernel, once per width, they made
// a tile set's shrinks measurably slower.
[[gnu::target("avx2"), gnu::noinline]] void SumDownByAvx2(std::span<DownSum> sums,
                                                           const RgbImage& source,
                                                           std::span<const Tap> taps) {
    shrink_rows::SumDown(sums, source, taps);
}

}  // namespace

// The tiles' windows are 8 (136 to 41) and 12 (136 to 25) wide.
[[gnu::target("avx2")]] void ShrinkByFours(const RgbImage& source, const DenseColumns& columns,
                                           const TapLists& rows, RgbImage& result) {
    switch (columns.width) {
        case 8:
            return ShrinkRows<SumDownByAvx2, SumAcrossByFours<8>>(source, columns, rows, result);
        case 12:
            return ShrinkRows<SumDownByAvx2, SumAcrossByFours<12>>(source, columns, rows, result);
        default:
            return ShrinkRows<SumDownByAvx2, SumAcrossByFours<0>>(source, columns, rows, result);
    }
}

}  // namespace orbelle

#endif
