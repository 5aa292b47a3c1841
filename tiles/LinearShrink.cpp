#include "LinearShrink.h"

#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orbelle {
namespace {

// Filters each destination row down from the source rows first, whole rows
// at a time (the inner loop runs along contiguous memory and vectorises),
// then across. Nothing is rounded in between, so every result is the same
// integer as the double sum over both tap lists.
template <typename Down, typename Sum>
RgbImage Apply(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<Down> down(lanes);
    RgbImage result(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        std::fill(down.begin(), down.end(), Down{0});
        for (const Tap& tap : rows[y]) {
            const std::uint8_t* in = source.Row(tap.source);
            const Down weight = Down(tap.weight);
            for (std::size_t lane = 0; lane < lanes; ++lane) down[lane] += Down(weight * in[lane]);
        }
        std::uint8_t* out = result.Row(y);
        for (int x = 0; x < result.width; ++x, out += 3) {
            Sum r = 0, g = 0, b = 0;
            for (const Tap& tap : columns[x]) {
                const Down* pixel = down.data() + std::size_t(tap.source) * 3;
                r += tap.weight * Sum(pixel[0]);
                g += tap.weight * Sum(pixel[1]);
                b += tap.weight * Sum(pixel[2]);
            }
            // Truncating division, then a clamp that only an enlarging (with
            // negative corrected taps) can need.
            out[0] = std::uint8_t(std::clamp<Sum>(r / 65536, 0, 255));
            out[1] = std::uint8_t(std::clamp<Sum>(g / 65536, 0, 255));
            out[2] = std::uint8_t(std::clamp<Sum>(b / 65536, 0, 255));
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
    // A shrink's weights are all positive and sum to 256 in each direction:
    // a sum down a column is at most 255 x 256 = 65,280 and fits 16 bits, and
    // the final sum at most 255 x 256 x 256 = 16,711,680, which fits 32. Only
    // an enlarging, whose corrected taps can be large or negative, needs more.
    if (columns->AllWeightsPositive() && rows->AllWeightsPositive()) {
        return Apply<std::uint16_t, std::int32_t>(source, *columns, *rows);
    }
    return Apply<std::int64_t, std::int64_t>(source, *columns, *rows);
}

}  // namespace orbelle
