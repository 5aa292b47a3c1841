// Tiles of any corner size, as JPEG and as transparent PNG, against the plain
// reference shrink.
#include "JpegCodec.h"
#include "MakeTiles.h"
#include "PngRead.h"
#include "PngTile.h"
#include "ReferenceShrink.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orbelle::test {
namespace {

struct SizeCase {
    int pixels;
    int density;
};

// Every size the issue names, the built-in ones among them, and density 2
// wherever the tiles stay within the largest size.
constexpr SizeCase kSizes[] = {
    {8, 1}, {12, 1}, {16, 1}, {30, 1}, {41, 1}, {58, 1}, {116, 1},
    {8, 2}, {12, 2}, {16, 2}, {30, 2}, {41, 2}, {58, 2},
};

const Colour kBackground = MakeColour(0x12, 0x34, 0x56);
const Colour kCorner = MakeColour(0xAB, 0xCD, 0xEF);

std::string Label(const SizeCase& c, const TileWindow& window) {
    return std::to_string(c.pixels) + " at density " + std::to_string(c.density) + ", " +
           window.fileName;
}

TEST(AnySizeTiles, JpegTilesAreTheReferenceShrinkBetweenTheTwoJpegPasses) {
    for (const SizeCase& c : kSizes) {
        const Settings settings{kBackground, kCorner, CornerSize{c.pixels}, c.density};
        const int n = c.pixels * c.density;
        TestFolder folder;
        MakeTilesIn(folder.path(), settings);
        for (const TileWindow& window : kTileWindows) {
            // The full-size JPEG, read back, shrunk plainly, and encoded again.
            const RgbImage firstPass = DecodeJpeg(EncodeJpeg(DrawTile(window, settings)));
            ASSERT_EQ(ReadWholeFile(folder / window.fileName), EncodeJpeg(ReferenceShrink(firstPass, n, n)))
                << Label(c, window);
        }
    }
}

TEST(AnySizeTiles, PngAlphaIsTheReferenceShrinkOfTheCoverageAndTheColourIsFlat) {
    for (const SizeCase& c : kSizes) {
        const Settings settings{kBackground, kCorner, CornerSize{c.pixels}, c.density, TileFormat::Png};
        const int n = c.pixels * c.density;
        TestFolder folder;
        MakeTilesIn(folder.path(), settings);
        for (const TileWindow& window : kTileWindows) {
            // Coverage drawn here from the stencil in white on black.
            const RgbImage coverage =
                ReferenceShrink(DrawTile(window, {.background = 0, .boxColour = kWhite}), n, n);
            const RgbaImage tile = ReadPng(ReadWholeFile(folder / TileFileName(window, TileFormat::Png)));
            ASSERT_EQ(tile.width, n) << Label(c, window);
            ASSERT_EQ(tile.height, n) << Label(c, window);
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const std::uint8_t* pixel = &tile.pixels[(std::size_t(y) * n + x) * 4];
                    const std::uint8_t* covered = coverage.Pixel(x, y);
                    ASSERT_EQ(covered[0], covered[1]);
                    ASSERT_EQ(covered[0], covered[2]);
                    ASSERT_EQ(pixel[3], covered[0]) << Label(c, window) << " at " << x << "," << y;
                    ASSERT_EQ(MakeColour(pixel[0], pixel[1], pixel[2]), kCorner)
                        << Label(c, window) << " at " << x << "," << y;
                }
            }
        }
        // The outer corner is clear and the inner one solid, whatever the
        // background: it never reaches the tiles.
        const RgbaImage corner1 = ReadPng(ReadWholeFile(folder / "corner1.png"));
        EXPECT_EQ(corner1.pixels[3], 0);
        EXPECT_EQ(corner1.pixels.back(), 255);
    }
}

TEST(AnySizeTiles, PngTilesAreEightBitRgbaAndNamedLikeTheJpegOnes) {
    TestFolder folder;
    std::vector<std::string> written;
    MakeTilesIn(folder.path(), {.size = CornerSize{12}, .format = TileFormat::Png},
              [&](const std::filesystem::path& path) { written.push_back(path.filename().string()); });
    EXPECT_EQ(written, (std::vector<std::string>{"corner1.png", "corner2.png", "corner3.png", "corner4.png",
                                                 "side1.png", "side2.png", "side3.png", "side4.png"}));
    for (const std::string& name : written) {
        const Bytes png = ReadWholeFile(folder / name);
        ASSERT_GE(png.size(), 33u);
        EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(png[24], 8) << name << ": bits per channel";
        EXPECT_EQ(png[25], 6) << name << ": colour type RGBA";
    }
    EXPECT_FALSE(Exists(folder / "corner1.jpg"));
}

TEST(AnySizeTiles, APngTileThatCannotBeWrittenIsReportedAsAFileError) {
    TestFolder folder;
    std::filesystem::create_directory(folder / "side2.png");
    EXPECT_EQ(MessageOf([&] { MakeTilesIn(folder.path(), {.format = TileFormat::Png}); }),
              "Cannot create file \"" + folder / "side2.png" + "\". Is a directory");
    EXPECT_TRUE(Exists(folder / "side1.png"));
    EXPECT_FALSE(Exists(folder / "side3.png"));
}

TEST(PngCodec, RoundTripsEveryChannelAndRefusesAPictureOfTheWrongSize) {
    RgbaImage image{3, 2, {}};
    for (int i = 0; i < 24; ++i) image.pixels.push_back(std::uint8_t(i * 11));
    EXPECT_EQ(ReadPng(EncodePng(image)), image);

    const RgbaImage cut{3, 2, std::vector<std::uint8_t>(23)};
    EXPECT_EQ(MessageOf([&] { EncodePng(cut); }), "PNG error: the picture's size does not match its pixels");
}

TEST(PngCodec, WithAlphaKeepsEachPixelsColourAndTakesTheCoveragesFirstChannel) {
    RgbImage colours(2, 1), coverage(2, 1);
    colours.pixels = {1, 2, 3, 4, 5, 6};
    coverage.pixels = {0, 7, 9, 200, 0, 0};
    EXPECT_EQ(WithAlpha(colours, coverage).pixels, (std::vector<std::uint8_t>{1, 2, 3, 0, 4, 5, 6, 200}));
}

}  // namespace
}  // namespace orbelle::test
