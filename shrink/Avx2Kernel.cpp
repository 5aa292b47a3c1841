// AVX2, where the processor has it. Down, two source rows at once by
// multiply-adds of bytes; across, one channel at a time, eight destination
// pixels a step.
#include "InstructionSet.h"

#if ORBELLE_X86_64

#include "Avx2Columns.h"
#include "PreparedShrink.h"
#include "Avx2Rows.h"
#include "ShortSums.h"

#include <immintrin.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace orbelle {
namespace {

ORBELLE_AVX2 inline __m256i Load(const void* at) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(at));
}

ORBELLE_AVX2 inline void Store(void* at, __m256i value) {
    _mm256_storeu_si256(static_cast<__m256i*>(at), value);
}

ORBELLE_AVX2 inline __m128i Load128(const void* at) {
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

ORBELLE_AVX2 inline void Store128(void* at, __m128i value) {
    _mm_storeu_si128(static_cast<__m128i*>(at), value);
}

// 32 bytes side by side from two rows, each less 128.
ORBELLE_AVX2 inline void Interleave32(const std::uint8_t* even, const std::uint8_t* odd,
                                      std::size_t lane, std::uint8_t* out) {
    const __m256i half = _mm256_set1_epi8(-128);
    // Quarters 0 2 1 3, so that the unpacking, which works in halves, keeps the lanes' order.
    const __m256i a = _mm256_permute4x64_epi64(Load(even + lane), 0xD8);
    const __m256i b = _mm256_permute4x64_epi64(Load(odd + lane), 0xD8);
    Store(out + 2 * lane, _mm256_xor_si256(_mm256_unpacklo_epi8(a, b), half));
    Store(out + 2 * lane + 32, _mm256_xor_si256(_mm256_unpackhi_epi8(a, b), half));
}

// Row pair rowPair: source rows 2 x rowPair and 2 x rowPair + 1 (or the even
// row again, past the last) byte by byte side by side, each byte less 128 and
// read as signed; past the rows' lanes, 0 up to paddedLanes.
ORBELLE_AVX2 void InterleaveRowPair(const std::uint8_t* pixels, int height, std::size_t lanes,
                                    std::size_t paddedLanes, int rowPair, std::uint8_t* out) {
    const std::uint8_t* even = pixels + std::size_t(2 * rowPair) * lanes;
    const std::uint8_t* odd = 2 * rowPair + 1 < height ? even + lanes : even;
    if (lanes >= 32) {
        for (std::size_t lane = 0; lane + 32 <= lanes; lane += 32) {
            Interleave32(even, odd, lane, out);
        }
        // Overlaps the block before: the same bytes again.
        if (lanes % 32 != 0) Interleave32(even, odd, lanes - 32, out);
    } else {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            out[2 * lane] = std::uint8_t(even[lane] ^ 0x80);
            out[2 * lane + 1] = std::uint8_t(odd[lane] ^ 0x80);
        }
    }
    std::memset(out + 2 * lanes, 0, 2 * (paddedLanes - lanes));
}

// The interleaved row pairs that the destination rows still need: row pair p
// in slot p % slots. The lists move down the picture, each over at most slots
// row pairs, so a row pair is made once, before the first list summed that
// takes it, and its slot is not taken again while a list still needs it.
struct RowPairRing {
    std::uint8_t* rows;
    std::size_t stride;  // bytes
    std::size_t slots;

    std::uint8_t* Row(int rowPair) const { return rows + std::size_t(rowPair) % slots * stride; }
};

// A byte shuffle that takes word order[k] of each half into word k.
struct WordOrder {
    alignas(32) char bytes[32];
};

constexpr WordOrder Order(const int (&order)[8]) {
    WordOrder shuffle{};
    for (std::size_t i = 0; i < 32; ++i) {
        shuffle.bytes[i] = char(2 * std::size_t(order[(i % 16) / 2]) + i % 2);
    }
    return shuffle;
}

constexpr WordOrder kRedOrder = Order({0, 3, 6, 1, 4, 7, 2, 5});
constexpr WordOrder kGreenOrder = Order({1, 4, 7, 2, 5, 0, 3, 6});
constexpr WordOrder kBlueOrder = Order({2, 5, 0, 3, 6, 1, 4, 7});

// Where one destination row's sums down go: each channel into a row of its
// own, 16 pixels (48 sums) a step.
struct ChannelRows {
    std::int16_t* red;
    std::int16_t* green;
    std::int16_t* blue;
    __m256i redOrder, greenOrder, blueOrder;
};

ORBELLE_AVX2 inline ChannelRows ToChannels(std::int16_t* planes, std::size_t planeSize) {
    return {planes,
            planes + planeSize,
            planes + 2 * planeSize,
            Load(kRedOrder.bytes),
            Load(kGreenOrder.bytes),
            Load(kBlueOrder.bytes)};
}

// The 48 sums of step 16 pixels, in three registers, by channel: each half
// of a register takes eight pixels' 24 sums, and the sums of a channel are
// blended together and put in order.
ORBELLE_AVX2 inline void StoreByChannel(const ChannelRows& rows, std::size_t step, __m256i first,
                                        __m256i second, __m256i third) {
    // Words 0-7, 8-15 and 16-23 of each half's eight pixels; word k is of channel k % 3.
    const __m256i a = _mm256_blend_epi32(first, second, 0xF0);
    const __m256i b = _mm256_permute2x128_si256(first, third, 0x21);
    const __m256i c = _mm256_blend_epi32(second, third, 0xF0);
    const __m256i r = _mm256_blend_epi16(_mm256_blend_epi16(c, a, 0x49), b, 0x92);
    const __m256i g = _mm256_blend_epi16(_mm256_blend_epi16(c, a, 0x92), b, 0x24);
    const __m256i bl = _mm256_blend_epi16(_mm256_blend_epi16(c, a, 0x24), b, 0x49);
    Store(rows.red + 16 * step, _mm256_shuffle_epi8(r, rows.redOrder));
    Store(rows.green + 16 * step, _mm256_shuffle_epi8(g, rows.greenOrder));
    Store(rows.blue + 16 * step, _mm256_shuffle_epi8(bl, rows.blueOrder));
}

// One destination row summed down, 48 lanes a step. Each row pair adds
// even x (row - 128) + odd x (next row - 128), and the weights add up to 256,
// so the total is the sum less 128 x 256 = 32,768: the signed form of the
// other kernels' sums (ShortSums.h), with no step out of 16 bits on the way.
template <std::size_t Count>
ORBELLE_AVX2 void SumDownRowPairsUnrolled(const ChannelRows& out, const RowPairRing& paired,
                                          const RowPairTap* taps, std::size_t steps) {
    const std::uint8_t* rows[Count];
    __m256i weights[Count];
    for (std::size_t k = 0; k < Count; ++k) {
        rows[k] = paired.Row(taps[k].rowPair);
        weights[k] = _mm256_set1_epi16(std::int16_t(taps[k].even | taps[k].odd << 8));
    }
    for (std::size_t step = 0; step < steps; ++step) {
        __m256i sums[3];
        for (std::size_t i = 0; i < 3; ++i) {
            const std::size_t at = 96 * step + 32 * i;  // bytes: two a lane
            sums[i] = _mm256_maddubs_epi16(weights[0], Load(rows[0] + at));
            for (std::size_t k = 1; k < Count; ++k) {
                sums[i] =
                    _mm256_add_epi16(sums[i], _mm256_maddubs_epi16(weights[k], Load(rows[k] + at)));
            }
        }
        StoreByChannel(out, step, sums[0], sums[1], sums[2]);
    }
}

// The same for lists of any length.
ORBELLE_AVX2 void SumDownRowPairsAnyCount(const ChannelRows& out, const RowPairRing& paired,
                                          const RowPairTap* taps, std::size_t count,
                                          std::size_t steps) {
    for (std::size_t step = 0; step < steps; ++step) {
        __m256i sums[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        for (const RowPairTap* tap = taps; tap != taps + count; ++tap) {
            const __m256i weights = _mm256_set1_epi16(std::int16_t(tap->even | tap->odd << 8));
            const std::uint8_t* row = paired.Row(tap->rowPair) + 96 * step;
            for (std::size_t i = 0; i < 3; ++i) {
                sums[i] =
                    _mm256_add_epi16(sums[i], _mm256_maddubs_epi16(weights, Load(row + 32 * i)));
            }
        }
        StoreByChannel(out, step, sums[0], sums[1], sums[2]);
    }
}

ORBELLE_AVX2 void SumDownRowPairs(const ChannelRows& out, const RowPairRing& paired,
                                  const RowPairTap* t, std::size_t count, std::size_t steps) {
    switch (count) {
        case 1: return SumDownRowPairsUnrolled<1>(out, paired, t, steps);
        case 2: return SumDownRowPairsUnrolled<2>(out, paired, t, steps);
        case 3: return SumDownRowPairsUnrolled<3>(out, paired, t, steps);
        case 4: return SumDownRowPairsUnrolled<4>(out, paired, t, steps);
        case 5: return SumDownRowPairsUnrolled<5>(out, paired, t, steps);
        case 6: return SumDownRowPairsUnrolled<6>(out, paired, t, steps);
        case 7: return SumDownRowPairsUnrolled<7>(out, paired, t, steps);
        case 8: return SumDownRowPairsUnrolled<8>(out, paired, t, steps);
        default: return SumDownRowPairsAnyCount(out, paired, t, count, steps);
    }
}

// Eight destination pixels' sums of one channel, in order, from narrow
// windows, plane + at[slot] being the window of the slot's pixel
// (Avx2Columns.h): two windows to a multiply-add, four partial sums each,
// added in three horizontal steps.
ORBELLE_AVX2 inline __m256i AcrossNarrow(const std::int16_t* plane, const std::size_t (&at)[8],
                                         const std::int16_t* weights) {
    __m256i v[4];
    for (std::size_t j = 0; j < 4; ++j) {
        const __m128i low = Load128(plane + at[2 * j]), high = Load128(plane + at[2 * j + 1]);
        v[j] = _mm256_madd_epi16(_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1),
                                 Load(weights + 16 * j));
    }
    return _mm256_hadd_epi32(_mm256_hadd_epi32(v[0], v[1]), _mm256_hadd_epi32(v[2], v[3]));
}

// The same from wide windows, 16 lanes a multiply-add. Lanes is the
// windows' width where known at compile time, so that the loop goes, or 0.
template <std::size_t Lanes>
ORBELLE_AVX2 inline __m256i AcrossWide(const std::int16_t* plane, const std::size_t (&at)[8],
                                       const std::int16_t* weights, std::size_t anyLanes) {
    const std::size_t lanes = Lanes != 0 ? Lanes : anyLanes;
    __m256i v[8];
    for (std::size_t j = 0; j < 8; ++j, weights += lanes) {
        v[j] = _mm256_madd_epi16(Load(plane + at[j]), Load(weights));
        for (std::size_t lane = 16; lane < lanes; lane += 16) {
            v[j] = _mm256_add_epi32(
                v[j], _mm256_madd_epi16(Load(plane + at[j] + lane), Load(weights + lane)));
        }
    }
    const __m256i low =
        _mm256_hadd_epi32(_mm256_hadd_epi32(v[0], v[1]), _mm256_hadd_epi32(v[2], v[3]));
    const __m256i high =
        _mm256_hadd_epi32(_mm256_hadd_epi32(v[4], v[5]), _mm256_hadd_epi32(v[6], v[7]));
    return _mm256_add_epi32(_mm256_permute2x128_si256(low, high, 0x20),
                            _mm256_permute2x128_si256(low, high, 0x31));
}

// Byte 2 of each of a half's four sums to bytes channel, channel + 3, ...;
// the other bytes to 0.
constexpr WordOrder Spread(int channel) {
    WordOrder shuffle{};
    for (char& byte : shuffle.bytes) byte = -128;
    for (std::size_t half = 0; half < 32; half += 16) {
        for (int pixel = 0; pixel < 4; ++pixel) {
            shuffle.bytes[half + std::size_t(3 * pixel + channel)] = char(4 * pixel + 2);
        }
    }
    return shuffle;
}

constexpr WordOrder kSpread[3] = {Spread(0), Spread(1), Spread(2)};

// One destination row across, eight pixels a step, each step's 24 bytes
// stored with 8 bytes to spare after them. The channels' rows lie
// planeSize apart. Lanes: 8 for narrow windows, 16, or 0 for any width.
template <std::size_t Lanes>
ORBELLE_AVX2 inline void SumAcrossPlanes(const std::int16_t* planes, std::size_t planeSize,
                                         const std::uint32_t* first, std::size_t count,
                                         const std::int16_t* weights, std::size_t lanes,
                                         std::uint8_t* out) {
    const __m256i spread[3] = {Load(kSpread[0].bytes), Load(kSpread[1].bytes),
                               Load(kSpread[2].bytes)};
    // A sum is the channel x 65,536 less 2^23 (ShortSums.h), so the channel is
    // its byte 2 with the top bit turned over.
    const __m256i topBit = _mm256_set1_epi8(-128);
    for (std::size_t x = 0; x < count; x += 8, weights += 8 * lanes, out += 24) {
        std::size_t at[8];
        for (std::size_t j = 0; j < 8; ++j) at[j] = first[x + j];
        __m256i pixels = topBit;
#pragma GCC unroll 3
        for (std::size_t c = 0; c < 3; ++c) {
            const std::int16_t* plane = planes + c * planeSize;
            const __m256i sum = Lanes == 8 ? AcrossNarrow(plane, at, weights)
                                           : AcrossWide<Lanes>(plane, at, weights, lanes);
            pixels = _mm256_xor_si256(pixels, _mm256_shuffle_epi8(sum, spread[c]));
        }
        Store128(out, _mm256_castsi256_si128(pixels));
        Store128(out + 12, _mm256_extracti128_si256(pixels, 1));
    }
}

// Where one shrink keeps its rows in between, in one block: the interleaved
// row pairs that the lists still need, a destination row's sums down by
// channel, and its pixels with room to spare.
class Scratch {
public:
    Scratch(int sourceWidth, const Avx2Rows& rows, const Avx2Columns& columns)
        : lanes(std::size_t(sourceWidth) * 3),
          splitSteps((std::size_t(sourceWidth) + 15) / 16),
          paddedLanes(48 * splitSteps),
          planeSize(std::max(16 * splitSteps, columns.SumsRead())) {
        const std::size_t pairedBytes = std::size_t(rows.widestList()) * 2 * paddedLanes;
        const std::size_t sumBytes = planeSize * 3 * sizeof(std::int16_t);
        block_.resize(pairedBytes + sumBytes + 3 * columns.first.size() + 8);
        paired = {block_.data(), 2 * paddedLanes, std::size_t(rows.widestList())};
        planes = reinterpret_cast<std::int16_t*>(block_.data() + pairedBytes);
        pixels = block_.data() + pairedBytes + sumBytes;
        // What the channels' rows hold past what is written is read, as 0.
        std::memset(planes, 0, sumBytes);
    }

    const std::size_t lanes;        // of a source row
    const std::size_t splitSteps;   // of 16 pixels, that sum down and split into channels
    const std::size_t paddedLanes;  // of an interleaved row pair, in byte pairs
    const std::size_t planeSize;    // sums of one channel
    RowPairRing paired;
    std::int16_t* planes;  // red, green, blue, planeSize apart
    std::uint8_t* pixels;

private:
    std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>> block_;
};

// Every destination row but those that repeat the row above: down by
// channel, then across.
template <std::size_t Lanes>
ORBELLE_AVX2 void ShrinkByPlanes(const RgbImage& source, const Avx2Rows& rows,
                                 const Avx2Columns& columns, const std::vector<bool>& repeats,
                                 Scratch& scratch, RgbImage& result) {
    const std::size_t planeSize = scratch.planeSize;
    const ChannelRows channels = ToChannels(scratch.planes, planeSize);
    int nextPair = 0;
    for (int y = 0; y < result.height; ++y) {
        if (repeats[std::size_t(y)]) continue;
        const auto taps = rows[y];
        // Row pairs that only the repeated rows before took are not needed any more.
        nextPair = std::max(nextPair, taps.front().rowPair);
        for (; nextPair <= taps.back().rowPair; ++nextPair) {
            InterleaveRowPair(source.pixels.data(), source.height, scratch.lanes,
                              scratch.paddedLanes, nextPair, scratch.paired.Row(nextPair));
        }
        SumDownRowPairs(channels, scratch.paired, taps.data(), taps.size(), scratch.splitSteps);
        SumAcrossPlanes<Lanes>(scratch.planes, planeSize, columns.first.data(),
                               columns.first.size(), columns.weights.data(), columns.lanes,
                               scratch.pixels);
        std::memcpy(result.Row(y), scratch.pixels, std::size_t(result.width) * 3);
    }
}

class Avx2Shrink final : public PreparedShrink {
public:
    Avx2Shrink(const TapLists& columns, const TapLists& rows) : columns_(columns), rows_(rows) {}

    void Apply(const RgbImage& source, const std::vector<bool>& repeats,
               RgbImage& result) const override {
        Scratch scratch(source.width, rows_, columns_);
        switch (columns_.lanes) {
            case 8: return ShrinkByPlanes<8>(source, rows_, columns_, repeats, scratch, result);
            case 16: return ShrinkByPlanes<16>(source, rows_, columns_, repeats, scratch, result);
            default: return ShrinkByPlanes<0>(source, rows_, columns_, repeats, scratch, result);
        }
    }

private:
    Avx2Columns columns_;
    Avx2Rows rows_;
};

}  // namespace

std::unique_ptr<const PreparedShrink> PrepareAvx2(const TapLists& columns,
                                                      const TapLists& rows) {
    return std::make_unique<Avx2Shrink>(columns, rows);
}

}  // namespace orbelle

#endif
