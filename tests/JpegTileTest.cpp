#include "JpegCodec.h"
#include "JpegStructure.h"
#include "JpegTile.h"
#include "LinearShrink.h"
#include "MakeTiles.h"
#include "TestSupport.h"
#include "ShrinkPlan.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orbelle::test {
namespace {

// JpegTile with a plan of its own, to tileSize x tileSize.
Bytes JpegTile(const RgbImage& raster, int tileSize) {
    return orbelle::JpegTile(raster, ShrinkPlan(raster.width, raster.height, tileSize, tileSize));
}

constexpr Settings kDefault{};
const TileWindow& kCorner1 = TileWindowAt(0, 0);
const TileWindow& kSide3 = TileWindowAt(1, 0);  // the left side, the one window less high

// Natural order, from the example tables of the JPEG standard (Annex K).
constexpr int kLuminance[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr int kChrominance[64] = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr int kZigzag[64] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

std::vector<int> AtQuality90(const int (&table)[64]) {
    std::vector<int> zigzag;
    for (int k : kZigzag) zigzag.push_back(std::max(1, (table[k] * 20 + 50) / 100));
    return zigzag;
}

Bytes Counts(const Bytes& table) { return Bytes(table.begin(), table.begin() + 16); }
Bytes Symbols(const Bytes& table) { return Bytes(table.begin() + 16, table.end()); }
Bytes First8(const Bytes& bytes) { return Bytes(bytes.begin(), bytes.begin() + 8); }

// All 162 run/size symbols of the standard AC tables.
Bytes SortedAcSymbols() {
    Bytes symbols{0x00, 0xF0};
    for (int run = 0; run < 16; ++run)
        for (int size = 1; size <= 10; ++size) symbols.push_back(std::uint8_t(run << 4 | size));
    std::sort(symbols.begin(), symbols.end());
    return symbols;
}

Bytes Sorted(Bytes b) {
    std::sort(b.begin(), b.end());
    return b;
}

class FinishedTile : public testing::TestWithParam<int> {};

TEST_P(FinishedTile, IsABaselineJfifWithTheStandardTables) {
    const int n = GetParam();
    const JpegStructure jpeg = ReadJpegStructure(JpegTile(DrawTile(kSide3, kDefault), n));

    EXPECT_EQ(jpeg.markers, (std::vector<std::uint8_t>{0xD8, 0xE0, 0xDB, 0xDB, 0xC0, 0xC4, 0xC4,
                                                       0xC4, 0xC4, 0xDA, 0xD9}));
    EXPECT_EQ(jpeg.jfif, (Bytes{'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0}));
    EXPECT_EQ(jpeg.frame, (Bytes{8, 0, std::uint8_t(n), 0, std::uint8_t(n), 3,
                                 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}));

    ASSERT_EQ(jpeg.quantTables.size(), 2u);
    EXPECT_EQ(jpeg.quantTables.at(0), AtQuality90(kLuminance));
    EXPECT_EQ(jpeg.quantTables.at(1), AtQuality90(kChrominance));

    ASSERT_EQ(jpeg.huffmanTables.size(), 4u);
    const Bytes dcSymbols{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(Counts(jpeg.huffmanTables.at(0x00)), (Bytes{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Symbols(jpeg.huffmanTables.at(0x00)), dcSymbols);
    EXPECT_EQ(Counts(jpeg.huffmanTables.at(0x01)), (Bytes{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Symbols(jpeg.huffmanTables.at(0x01)), dcSymbols);
    EXPECT_EQ(Counts(jpeg.huffmanTables.at(0x10)),
              (Bytes{0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7D}));
    EXPECT_EQ(Counts(jpeg.huffmanTables.at(0x11)),
              (Bytes{0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77}));
    // The standard order begins so; optimised tables would differ.
    EXPECT_EQ(First8(Symbols(jpeg.huffmanTables.at(0x10))),
              (Bytes{0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12}));
    EXPECT_EQ(First8(Symbols(jpeg.huffmanTables.at(0x11))),
              (Bytes{0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21}));
    EXPECT_EQ(Sorted(Symbols(jpeg.huffmanTables.at(0x10))), SortedAcSymbols());
    EXPECT_EQ(Sorted(Symbols(jpeg.huffmanTables.at(0x11))), SortedAcSymbols());

    ASSERT_EQ(jpeg.scans.size(), 1u);
    EXPECT_EQ(jpeg.scans[0], (Bytes{3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0}));
    EXPECT_EQ(jpeg.restartMarkersInData, 0);
}

// Large and Small, and both at density 2.
INSTANTIATE_TEST_SUITE_P(TileSizes, FinishedTile, testing::Values(41, 25, 82, 50),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "Pixels";
                         });

// The shrink works on the decoded full-size JPEG, not on the raster: the
// tile carries the losses of both encodings.
TEST(JpegTile, ShrinksTheDecodedFullSizeJpeg) {
    const RgbImage raster = DrawTile(kSide3, kDefault);
    const Bytes expected = EncodeJpeg(LinearShrink(DecodeJpeg(EncodeJpeg(raster)), 25, 25));
    EXPECT_EQ(JpegTile(raster, 25), expected);
    EXPECT_NE(expected, EncodeJpeg(LinearShrink(raster, 25, 25)));
}

TEST(JpegTile, AOneColourRasterGivesAOneColourTile) {
    const RgbImage tile = DecodeJpeg(JpegTile(DrawTile(kCorner1, {kBlue, kBlue}), 41));
    ASSERT_EQ(tile.width, 41);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            ASSERT_TRUE(std::equal(tile.Pixel(x, y), tile.Pixel(x, y) + 3, tile.Pixel(0, 0)));
    EXPECT_LE(tile.Pixel(0, 0)[0], 2);
    EXPECT_LE(tile.Pixel(0, 0)[1], 2);
    EXPECT_GE(tile.Pixel(0, 0)[2], 253);
}

}  // namespace
}  // namespace orbelle::test
