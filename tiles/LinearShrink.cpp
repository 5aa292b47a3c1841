#include "LinearShrink.h"

#include "SumsAcross.h"
#include "SumsDown.h"
#include "TapLists.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace orbelle {
namespace {

// What one direction of a resize needs that depends only on its two sizes:
// the tap lists and, where all weights are positive, their dense form.
struct Direction {
    Direction(int sourceSize, int destinationSize) : lists(sourceSize, destinationSize) {
        if (lists.AllWeightsPositive()) dense.emplace(lists);
    }

    TapLists lists;
    std::optional<DenseColumns> dense;
};

// Filters each destination row down from the source rows first, whole rows
// at a time (the inner loop runs along contiguous memory and vectorises),
// then across. Every product and partial sum is exact in the integers that
// hold it, so every result is the same integer as the double sum over both
// tap lists.
RgbImage ApplyInShortSums(const RgbImage& source, const DenseColumns& dense, const TapLists& rows) {
    const std::size_t lanes = std::size_t(source.width) * 3;  // source columns x channels
    std::vector<std::uint16_t> sums(dense.SumsPerRow(std::size_t(source.width)));
    const auto* signedSums = reinterpret_cast<const std::int16_t*>(sums.data());
    RgbImage result = RgbImage::ForOverwrite(int(dense.first.size()), rows.size());
    for (int y = 0; y < result.height; ++y) {
        SumDown(std::span(sums).first(lanes), source, rows[y]);
        SumAcross(signedSums, dense, result.Row(y));
    }
    return result;
}

// Lists with a weight of 0 or less would overflow the 16-bit sums down. None
// is known (the rounding errors of a triangle's weights cancel out, and no
// pair of sizes up to 6,000 gives one), but any that did would take the same
// rule here, in 64 bits, clamped to 0..255.
RgbImage ApplyInWideSums(const RgbImage& source, const TapLists& columns, const TapLists& rows) {
    const std::size_t lanes = std::size_t(source.width) * 3;
    std::vector<std::int64_t> down(lanes);
    RgbImage result = RgbImage::ForOverwrite(columns.size(), rows.size());
    for (int y = 0; y < result.height; ++y) {
        std::fill(down.begin(), down.end(), 0);
        for (const Tap& tap : rows[y]) {
            const std::uint8_t* in = source.Row(tap.source);
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                down[lane] += tap.weight * std::int64_t(in[lane]);
            }
        }
        std::uint8_t* out = result.Row(y);
        for (int x = 0; x < result.width; ++x, out += 3) {
            for (int channel = 0; channel < 3; ++channel) {
                std::int64_t sum = 0;
                for (const Tap& tap : columns[x]) {
                    sum += tap.weight * down[std::size_t(tap.source) * 3 + channel];
                }
                out[channel] = std::uint8_t(std::clamp<std::int64_t>(sum / 65536, 0, 255));
            }
        }
    }
    return result;
}

// A tile set asks for the same two pairs of sizes over and over, so the last
// few directions are kept rather than built anew.
std::shared_ptr<const Direction> DirectionFor(int sourceSize, int destinationSize) {
    struct Entry {
        int sourceSize;
        int destinationSize;
        std::shared_ptr<const Direction> direction;
    };
    thread_local std::array<Entry, 4> recent{};
    thread_local std::size_t next = 0;
    for (const Entry& entry : recent) {
        if (entry.direction && entry.sourceSize == sourceSize &&
            entry.destinationSize == destinationSize) {
            return entry.direction;
        }
    }
    Entry& entry = recent[next++ % recent.size()];
    entry = {sourceSize, destinationSize,
             std::make_shared<const Direction>(sourceSize, destinationSize)};
    return entry.direction;
}

}  // namespace

RgbImage LinearShrink(const RgbImage& source, int width, int height) {
    const std::shared_ptr<const Direction> columns = DirectionFor(source.width, width);
    const std::shared_ptr<const Direction> rows = DirectionFor(source.height, height);
    if (columns->dense && rows->dense) {
        return ApplyInShortSums(source, *columns->dense, rows->lists);
    }
    return ApplyInWideSums(source, columns->lists, rows->lists);
}

}  // namespace orbelle
