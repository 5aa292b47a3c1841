#include "SumsAcross.h"

#include "SumsDown.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbelle {
namespace {

// Each sum down came 32,768 short (kDownStart); a window's weights add up to
// 256, so its sum across starts this much higher to make up for it.
constexpr std::int32_t kAcrossStart = 256 * std::int32_t{kDownStart};

#if defined(__SSE2__)
// Divides the sums in lanes red, green and blue by 65,536, truncating; the
// results are 0..255 already.
void StorePixel(__m128i sums, std::uint8_t* out) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_srai_epi32(sums, 16), sums), sums);
    const auto pixel = std::uint32_t(_mm_cvtsi128_si32(bytes));
    std::memcpy(out, &pixel, 3);
}
#endif

// Two source pixels a step: each pair of channels multiplied by its pair of
// weights and added (pmaddwd), in lanes red, green, blue and one ignored.
void SumAcrossByPairs(const std::int16_t* sums, const DenseColumns& columns, std::uint8_t* out) {
    const WeightPair* pairs = columns.pairs.data();
    for (const std::size_t first : columns.first) {
        const std::int16_t* in = sums + first * 3;
#if defined(__SSE2__)
        __m128i sum = _mm_set1_epi32(kAcrossStart);
        for (std::size_t k = 0; k < columns.width; k += 2, ++pairs) {
            const auto* at = reinterpret_cast<const __m128i*>(in + 3 * k);
            const auto* next = reinterpret_cast<const __m128i*>(in + 3 * k + 3);
            const __m128i both = _mm_unpacklo_epi16(_mm_loadl_epi64(at), _mm_loadl_epi64(next));
            const __m128i weights = _mm_load_si128(reinterpret_cast<const __m128i*>(pairs));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(both, weights));
        }
        StorePixel(sum, out);
#else
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::int32_t sum = kAcrossStart;
            for (std::size_t k = 0; k < columns.width; ++k) {
                sum += pairs[k / 2].lanes[k % 2] * in[3 * k + channel];
            }
            out[channel] = std::uint8_t(sum >> 16);
        }
        pairs += columns.width / 2;
#endif
        out += 3;
    }
}

#if defined(__x86_64__)
// With AVX2, four source pixels a step, two pairs side by side: each pair's
// channels loaded at once and put in multiply-add order by a byte shuffle.
// Width is the windows' width where known at compile time, so that the loop
// unrolls, or 0 for any multiple of 4.
template <std::size_t Width>
[[gnu::target("avx2")]] void SumAcrossByFours(const std::int16_t* sums,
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
#endif

}  // namespace

DenseColumns::DenseColumns(const TapLists& lists) {
    const auto bySource = [](const Tap& a, const Tap& b) { return a.source < b.source; };
    for (int x = 0; x < lists.size(); ++x) {
        const auto [low, high] = std::minmax_element(lists[x].begin(), lists[x].end(), bySource);
        first.push_back(std::size_t(low->source));
        width = std::max(width, std::size_t(high->source - low->source + 2) & ~std::size_t{1});
    }
    pairs.resize(first.size() * width / 2);
    for (int x = 0; x < lists.size(); ++x) {
        for (const Tap& tap : lists[x]) {
            const std::size_t k = std::size_t(tap.source) - first[std::size_t(x)];
            WeightPair& pair = pairs[(std::size_t(x) * width + k) / 2];
            // Positive weights that add up to 256: a merged one fits 16 bits.
            for (std::size_t lane = k % 2; lane < pair.lanes.size(); lane += 2) {
                pair.lanes[lane] = std::int16_t(pair.lanes[lane] + tap.weight);
            }
        }
    }
}

// The tiles' windows are 8 (136 to 41) and 12 (136 to 25) wide.
void SumAcross(const std::int16_t* sums, const DenseColumns& columns, std::uint8_t* out) {
#if defined(__x86_64__)
    if (columns.width % 4 == 0 && __builtin_cpu_supports("avx2")) {
        switch (columns.width) {
            case 8: return SumAcrossByFours<8>(sums, columns, out);
            case 12: return SumAcrossByFours<12>(sums, columns, out);
            default: return SumAcrossByFours<0>(sums, columns, out);
        }
    }
#endif
    SumAcrossByPairs(sums, columns, out);
}

}  // namespace orbelle
