#include "LinearShrink.h"

#include "AlsoForAvx2.h"
#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orbelle {
namespace {

// A sum down a column is at most 255 x 256 = 65,280. Started at -32,768
// (16-bit sums wrap), it ends as itself minus 32,768, which fits a signed
// 16-bit lane; the sums across then take 256 x 32,768 back at the end.
constexpr std::uint16_t kDownStart = 0x8000;
constexpr std::int32_t kAcrossStart = 256 * 32768;

// Adds Count weighted source rows to the sums of one destination row, or with
// Start, sets the sums to kDownStart plus them. Taking several rows in one
// sweep keeps each sum in a register between them.
template <int Count, bool Start>
[[gnu::always_inline]] inline void AddRows(std::span<std::uint16_t> sums, const RgbImage& source, const Tap* taps) {
    std::array<const std::uint8_t*, Count> rows;
    std::array<std::uint16_t, Count> weights;
    for (int i = 0; i < Count; ++i) {
        rows[i] = source.Row(taps[i].source);
        weights[i] = std::uint16_t(taps[i].weight);
    }
    for (std::size_t lane = 0; lane < sums.size(); ++lane) {
        std::uint16_t sum = Start ? kDownStart : sums[lane];
        for (int i = 0; i < Count; ++i) sum += std::uint16_t(weights[i] * rows[i][lane]);
        sums[lane] = sum;
    }
}

// Up to four of the rows on the list in one sweep, the first sweep starting
// the sums.
template <bool Start>
[[gnu::always_inline]] inline void AddUpToFourRows(std::span<std::uint16_t> sums, const RgbImage& source, std::span<const Tap> taps) {
    switch (taps.size()) {
        case 1: AddRows<1, Start>(sums, source, taps.data()); break;
        case 2: AddRows<2, Start>(sums, source, taps.data()); break;
        case 3: AddRows<3, Start>(sums, source, taps.data()); break;
        default: AddRows<4, Start>(sums, source, taps.data()); break;
    }
}

// One destination row filtered down: every source channel of the rows on the
// list, weighted, in 16 bits, less 32,768. Most of a shrink's time is spent
// here; where the processor has AVX2 it takes twice the lanes at a time.
ORBELLE_ALSO_FOR_AVX2
void SumDown(std::span<std::uint16_t> sums, const RgbImage& source, std::span<const Tap> taps) {
    AddUpToFourRows<true>(sums, source, taps.first(std::min<std::size_t>(taps.size(), 4)));
    for (std::size_t next = 4; next < taps.size(); next += 4) {
        AddUpToFourRows<false>(sums, source, taps.subspan(next, std::min<std::size_t>(taps.size() - next, 4)));
    }
}

// Two weights of one destination pixel, for two neighbouring source pixels,
// repeated across a 16-byte vector: one operand of pmaddwd.
struct alignas(16) WeightPair {
    std::array<std::int16_t, 8> lanes;
};

// The column lists in dense form: destination pixel x reads the source pixels
// first[x] to first[x] + width - 1, each once (taps moved onto an edge pixel
// merged), with weight 0 where no tap falls. The width is even, so that the
// weights go in pairs.
struct DenseColumns {
    explicit DenseColumns(const TapLists& lists) {
        for (int x = 0; x < lists.size(); ++x) {
            const auto [low, high] = std::minmax_element(
                lists[x].begin(), lists[x].end(),
                [](const Tap& a, const Tap& b) { return a.source < b.source; });
            first.push_back(std::size_t(low->source));
            width = std::max(width, std::size_t(high->source - low->source + 2) & ~std::size_t(1));
        }
        pairs.resize(first.size() * width / 2);
        for (int x = 0; x < lists.size(); ++x) {
            for (const Tap& tap : lists[x]) {
                const std::size_t k = std::size_t(tap.source) - first[std::size_t(x)];
                WeightPair& pair = pairs[(std::size_t(x) * width + k) / 2];
                // A shrink's merged weights are at most 256.
                for (std::size_t lane = k % 2; lane < 8; lane += 2) {
                    pair.lanes[lane] = std::int16_t(pair.lanes[lane] + tap.weight);
                }
            }
        }
    }

    std::size_t width = 0;
    std::vector<std::size_t> first;
    std::vector<WeightPair> pairs;  // width / 2 per destination pixel
};

#if defined(__SSE2__)
// Truncating division by 65,536 of the sums in lanes red, green and blue;
// the results are 0..255 already.
void StorePixel(__m128i sums, std::uint8_t* out) {
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(_mm_srai_epi32(sums, 16), sums), sums);
    const auto pixel = std::uint32_t(_mm_cvtsi128_si32(bytes));
    std::memcpy(out, &pixel, 3);
}
#endif

// One destination row across from its sums down, each pixel's three channels
// from its dense window.
void SumAcross(const std::int16_t* down, const DenseColumns& dense, std::uint8_t* out) {
    const WeightPair* pairs = dense.pairs.data();
    for (const std::size_t first : dense.first) {
        const std::int16_t* in = down + first * 3;
#if defined(__SSE2__)
        // Each step multiplies two source pixels by their weights and adds
        // both products (pmaddwd), in lanes red, green, blue and one ignored.
        __m128i sum = _mm_set1_epi32(kAcrossStart);
        for (std::size_t k = 0; k < dense.width; k += 2, ++pairs) {
            const auto* at = reinterpret_cast<const __m128i*>(in + 3 * k);
            const auto* next = reinterpret_cast<const __m128i*>(in + 3 * k + 3);
            const __m128i both = _mm_unpacklo_epi16(_mm_loadl_epi64(at), _mm_loadl_epi64(next));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(both, _mm_load_si128(reinterpret_cast<const __m128i*>(pairs))));
        }
        StorePixel(sum, out);
#else
        for (std::size_t channel = 0; channel < 3; ++channel) {
            std::int32_t sum = kAcrossStart;
            for (std::size_t k = 0; k < dense.width; ++k) sum += pairs[k / 2].lanes[k % 2] * in[3 * k + channel];
            out[channel] = std::uint8_t(sum >> 16);
        }
        pairs += dense.width / 2;
#endif
        out += 3;
    }
}

#if defined(__x86_64__)
// The same with AVX2, four source pixels a step: one load of each pair's
// channels, put side by side by a byte shuffle, for each 128-bit half. Width
// is the windows' width when known at compile time, so that the loop
// unrolls, or 0 for any multiple of 4.
template <std::size_t Width>
[[gnu::target("avx2")]] void SumAcrossAvx2(const std::int16_t* down, const DenseColumns& dense,
                                           std::uint8_t* out) {
    const std::size_t width = Width != 0 ? Width : dense.width;
    // R0 G0 B0 R1 G1 B1 .. -> R0 R1 G0 G1 B0 B1 0 0, in both halves.
    const __m256i sideBySide = _mm256_setr_epi8(0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1,
                                                0, 1, 6, 7, 2, 3, 8, 9, 4, 5, 10, 11, -1, -1, -1, -1);
    const WeightPair* pairs = dense.pairs.data();
    for (const std::size_t first : dense.first) {
        const std::int16_t* in = down + first * 3;
        __m256i sum = _mm256_setzero_si256();
        for (std::size_t k = 0; k < width; k += 4, pairs += 2) {
            const __m256i four = _mm256_inserti128_si256(
                _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * k))),
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * k + 6)), 1);
            const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pairs));
            sum = _mm256_add_epi32(sum, _mm256_madd_epi16(_mm256_shuffle_epi8(four, sideBySide), weights));
        }
        const __m128i halves = _mm_add_epi32(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
        StorePixel(_mm_add_epi32(halves, _mm_set1_epi32(kAcrossStart)), out);
        out += 3;
    }
}
#endif

using AcrossFunction = void (*)(const std::int16_t*, const DenseColumns&, std::uint8_t*);

// The windows of the tiles' shrinks are 8 (136 to 41) and 12 (136 to 25)
// wide.
AcrossFunction SumAcrossFor(std::size_t width) {
#if defined(__x86_64__)
    if (width % 4 == 0 && __builtin_cpu_supports("avx2")) {
        switch (width) {
            case 8: return &SumAcrossAvx2<8>;
            case 12: return &SumAcrossAvx2<12>;
            default: return &SumAcrossAvx2<0>;
        }
    }
#endif
    return &SumAcross;
}

// Filters each destination row down from the source rows first, whole rows
// at a time (the inner loop runs along contiguous memory and vectorises),
// then across. Every product and partial sum is exact in the integers that
// hold it, so every result is the same integer as the double sum over both
// tap lists.
RgbImage ApplyShrink(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const DenseColumns dense(columns);
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    // Room for a dense window that reaches past the last pixel, with weight 0,
    // and for the fourth lane read with the last pixel.
    std::vector<std::uint16_t> down(lanes + dense.width * 3 + 1);
    const auto* across = reinterpret_cast<const std::int16_t*>(down.data());

    const AcrossFunction sumAcross = SumAcrossFor(dense.width);
    RgbImage result(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        SumDown(std::span(down).first(lanes), source, rows[y]);
        sumAcross(across, dense, result.Row(y));
    }
    return result;
}

// An enlarging (never asked for by the tiles) can have large or negative
// corrected taps; it takes the same rule in 64 bits, clamped to 0..255.
RgbImage ApplyEnlarging(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const std::size_t lanes = std::size_t(source.width) * 3;
    std::vector<std::int64_t> down(lanes);
    RgbImage result(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        std::fill(down.begin(), down.end(), 0);
        for (const Tap& tap : rows[y]) {
            const std::uint8_t* in = source.Row(tap.source);
            for (std::size_t lane = 0; lane < lanes; ++lane) down[lane] += tap.weight * std::int64_t(in[lane]);
        }
        std::uint8_t* out = result.Row(y);
        for (int x = 0; x < result.width; ++x, out += 3) {
            for (int channel = 0; channel < 3; ++channel) {
                std::int64_t sum = 0;
                for (const Tap& tap : columns[x]) sum += tap.weight * down[std::size_t(tap.source) * 3 + channel];
                out[channel] = std::uint8_t(std::clamp<std::int64_t>(sum / 65536, 0, 255));
            }
        }
    }
    return result;
}

// Tap lists depend only on the two sizes, and a tile set asks for the same
// two pairs over and over, so the last few are kept rather than built anew.
std::shared_ptr<const TapLists> TapListsFor(int sourceSize, int destinationSize) {
    struct Entry {
        int sourceSize;
        int destinationSize;
        std::shared_ptr<const TapLists> lists;
    };
    thread_local std::array<Entry, 4> recent{};
    thread_local std::size_t next = 0;
    for (const Entry& entry : recent) {
        if (entry.lists && entry.sourceSize == sourceSize && entry.destinationSize == destinationSize) {
            return entry.lists;
        }
    }
    Entry& entry = recent[next++ % recent.size()];
    entry = {sourceSize, destinationSize, std::make_shared<const TapLists>(sourceSize, destinationSize)};
    return entry.lists;
}

}  // namespace

RgbImage LinearShrink(const RgbImage& source, int width, int height) {
    const std::shared_ptr<const TapLists> columns = TapListsFor(source.width, width);
    const std::shared_ptr<const TapLists> rows = TapListsFor(source.height, height);
    if (columns->AllWeightsPositive() && rows->AllWeightsPositive()) {
        return ApplyShrink(source, *columns, *rows);
    }
    return ApplyEnlarging(source, *columns, *rows);
}

}  // namespace orbelle
