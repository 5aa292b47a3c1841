#pragma once

#include "RgbImage.h"
#include "TapLists.h"

#include <cstdint>

namespace orbelle::test {

// The shrink written out plainly, to hold the kernels against: each channel
// the sum over both tap lists of row weight x column weight x source channel,
// in 64 bits, divided by 65,536.
inline RgbImage ReferenceShrink(const RgbImage& source, int width, int height) {
    const TapLists columns(source.width, width), rows(source.height, height);
    RgbImage result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                std::int64_t sum = 0;
                for (const Tap& row : rows[y]) {
                    for (const Tap& column : columns[x]) {
                        sum += std::int64_t{row.weight} * column.weight *
                               source.Pixel(column.source, row.source)[channel];
                    }
                }
                result.Row(y)[x * 3 + channel] = std::uint8_t(sum / 65536);
            }
        }
    }
    return result;
}

}  // namespace orbelle::test
