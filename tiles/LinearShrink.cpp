#include "LinearShrink.h"

#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace orbelle {
namespace {

// Four floats, one vector register: a pixel's red, green and blue and one
// lane more, which the sums carry along and ignore.
typedef float Float4 __attribute__((vector_size(16)));

Float4 PixelAt(const std::vector<float>& row, std::size_t offset) {
    Float4 pixel;
    std::memcpy(&pixel, row.data() + offset, sizeof pixel);
    return pixel;
}

// Adds Count weighted source rows to the sums of one destination row. Taking
// several rows in one sweep keeps each sum in a register between them, which
// halves the time against one sweep per row.
template <int Count>
void AddRows(std::span<std::uint16_t> sums, const RgbImage& source, const Tap* taps) {
    std::array<const std::uint8_t*, Count> rows;
    std::array<std::uint16_t, Count> weights;
    for (int i = 0; i < Count; ++i) {
        rows[i] = source.Row(taps[i].source);
        weights[i] = std::uint16_t(taps[i].weight);
    }
    for (std::size_t lane = 0; lane < sums.size(); ++lane) {
        std::uint16_t sum = sums[lane];
        for (int i = 0; i < Count; ++i) sum += std::uint16_t(weights[i] * rows[i][lane]);
        sums[lane] = sum;
    }
}

// One destination row filtered down: every source channel of the rows on the
// list, weighted, in 16 bits.
void SumDown(std::span<std::uint16_t> sums, const RgbImage& source, std::span<const Tap> taps) {
    std::fill(sums.begin(), sums.end(), std::uint16_t{0});
    std::size_t next = 0;
    for (; taps.size() - next >= 4; next += 4) AddRows<4>(sums, source, &taps[next]);
    switch (taps.size() - next) {
        case 3: AddRows<3>(sums, source, &taps[next]); break;
        case 2: AddRows<2>(sums, source, &taps[next]); break;
        case 1: AddRows<1>(sums, source, &taps[next]); break;
        default: break;
    }
}

struct FloatTap {
    std::size_t offset;  // of the source pixel's first channel in a row
    Float4 weight;
};

// Filters each destination row down from the source rows first, whole rows
// at a time in 16 bits (the inner loop runs along contiguous memory and
// vectorises), then across, a pixel's three channels at once in single
// precision. A shrink's weights are positive and each list sums to 256, so a
// sum down a column is at most 255 x 256 = 65,280 and every product and
// partial sum across at most 255 x 256 x 256 = 16,711,680: all integers
// below 2^24, which single precision holds exactly. Nothing is rounded, so
// every result is the same integer as the double sum over both tap lists.
RgbImage ApplyShrink(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<std::uint16_t> down(lanes);
    std::vector<float> across(lanes + 1);  // the last pixel's fourth lane
    std::vector<FloatTap> columnTaps;
    std::vector<std::size_t> columnStarts{0};
    for (int x = 0; x < columns.size(); ++x) {
        for (const Tap& tap : columns[x]) {
            columnTaps.push_back({std::size_t(tap.source) * 3, Float4{} + float(tap.weight)});
        }
        columnStarts.push_back(columnTaps.size());
    }

    RgbImage result(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        SumDown(down, source, rows[y]);
        std::copy(down.begin(), down.end(), across.begin());
        std::uint8_t* out = result.Row(y);
        for (int x = 0; x < result.width; ++x, out += 3) {
            // Two sums, over alternate taps, so that each addition need not
            // wait for the one before.
            Float4 even{}, odd{};
            std::size_t k = columnStarts[x];
            for (; k + 1 < columnStarts[x + 1]; k += 2) {
                even += columnTaps[k].weight * PixelAt(across, columnTaps[k].offset);
                odd += columnTaps[k + 1].weight * PixelAt(across, columnTaps[k + 1].offset);
            }
            if (k < columnStarts[x + 1]) even += columnTaps[k].weight * PixelAt(across, columnTaps[k].offset);
            Float4 sum = even + odd;
            sum *= 1.0f / 65536;  // exact: a power of two; the casts truncate
            out[0] = std::uint8_t(sum[0]);
            out[1] = std::uint8_t(sum[1]);
            out[2] = std::uint8_t(sum[2]);
        }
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
