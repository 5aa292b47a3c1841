#include "LinearShrink.h"
#include "ReferenceShrink.h"

#include <gtest/gtest.h>

#include <random>

namespace orbelle::test {
namespace {

struct Size {
    int width;
    int height;
};

const Size kSources[] = {{136, 136}, {136, 116}};
const int kTileSizes[] = {41, 25};

RgbImage Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    RgbImage image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = r;
        image.pixels[i + 1] = g;
        image.pixels[i + 2] = b;
    }
    return image;
}

TEST(LinearShrink, OneColourComesBackExactly) {
    for (const Size source : kSources) {
        for (const int n : kTileSizes) {
            for (const auto& rgb : {std::array<std::uint8_t, 3>{255, 255, 255}, {0, 0, 255},
                                    {0, 0, 0}, {1, 254, 127}}) {
                const RgbImage shrunk =
                    LinearShrink(Filled(source.width, source.height, rgb[0], rgb[1], rgb[2]), n, n);
                EXPECT_EQ(shrunk, Filled(n, n, rgb[0], rgb[1], rgb[2]))
                    << source.width << "x" << source.height << " -> " << n;
            }
        }
    }
}

// Every channel is the exact sum over both tap lists, divided by 65,536, at
// the tile sizes and at sizes whose windows are of other widths.
TEST(LinearShrink, EachPixelIsTheDoubleSumOverBothTapLists) {
    std::mt19937 random(7);
    for (const Size source : kSources) {
        RgbImage picture(source.width, source.height);
        for (auto& channel : picture.pixels) channel = std::uint8_t(random());
        for (const int n : {41, 25, 60, 7, 1}) {
            EXPECT_EQ(LinearShrink(picture, n, n), ReferenceShrink(picture, n, n))
                << source.width << "x" << source.height << " -> " << n;
        }
    }
}

// Never asked for by the tiles, but defined: an enlarging takes the same rule.
TEST(LinearShrink, EnlargingTakesTheSameRule) {
    std::mt19937 random(11);
    RgbImage picture(7, 5);
    for (auto& channel : picture.pixels) channel = std::uint8_t(random());
    EXPECT_EQ(LinearShrink(picture, 20, 13), ReferenceShrink(picture, 20, 13));
    EXPECT_EQ(LinearShrink(Filled(7, 5, 9, 200, 77), 20, 13), Filled(20, 13, 9, 200, 77));
}

// Index 0 of 136 -> 41 weighs source pixels 0..4 by 81, 72, 58, 34, 11.
TEST(LinearShrink, FirstColumnDrawsOnClampedTaps) {
    RgbImage picture = Filled(136, 136, 0, 0, 0);
    for (int y = 0; y < 136; ++y) picture.Row(y)[0] = 255;  // red in column 0 only
    const RgbImage shrunk = LinearShrink(picture, 41, 41);
    for (int y = 0; y < 41; ++y) {
        EXPECT_EQ(shrunk.Pixel(0, y)[0], 255 * 81 * 256 / 65536) << y;
        EXPECT_EQ(shrunk.Pixel(1, y)[0], 0) << y;
    }
}

}  // namespace
}  // namespace orbelle::test
