#include "LinearShrink.h"

#include "SumsAcross.h"
#include "SumsDown.h"
#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace orbelle {
namespace {

// Filters each destination row down from the source rows first, whole rows
// at a time (the inner loop runs along contiguous memory and vectorises),
// then across. Every product and partial sum is exact in the integers that
// hold it, so every result is the same integer as the double sum over both
// tap lists.
RgbImage ApplyShrink(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const DenseColumns dense(columns);
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<std::uint16_t> sums(dense.SumsPerRow(std::size_t(source.width)));
    const auto* signedSums = reinterpret_cast<const std::int16_t*>(sums.data());
    RgbImage result(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        SumDown(std::span(sums).first(lanes), source, rows[y]);
        SumAcross(signedSums, dense, result.Row(y));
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
