#include "MakeTiles.h"
#include "Stencil.h"

#include <gtest/gtest.h>

namespace orbelle::test {
namespace {

constexpr Settings kDefault{};
constexpr Colour kMarker = 0x00123456;

Colour ColourAt(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.Pixel(x, y);
    return MakeColour(p[0], p[1], p[2]);
}

RgbImage Tile(const char* name, const Settings& settings = kDefault) {
    for (const TileWindow& window : kTileWindows) {
        if (std::string(window.fileName) == name) return DrawTile(window, settings);
    }
    throw std::logic_error(name);
}

// The columns of row y that hold the colour, as "first-last" runs.
std::string Runs(const RgbImage& image, int y, Colour colour) {
    std::string runs;
    for (int x = 0; x < image.width; ++x) {
        if (ColourAt(image, x, y) != colour) continue;
        int last = x;
        while (last + 1 < image.width && ColourAt(image, last + 1, y) == colour) ++last;
        if (!runs.empty()) runs += ',';
        runs += std::to_string(x);
        runs += '-';
        runs += std::to_string(last);
        x = last;
    }
    return runs;
}

RgbImage Mirrored(const RgbImage& image, bool leftRight, bool topBottom) {
    RgbImage out(image.width, image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* from = image.Pixel(leftRight ? image.width - 1 - x : x,
                                                   topBottom ? image.height - 1 - y : y);
            std::copy(from, from + 3, out.Row(y) + std::size_t(x) * 3);
        }
    }
    return out;
}

TEST(Stencil, DiscHoldsThePixelsWhoseCentresLieWithinTheRadius) {
    RgbImage stencil(kStencilSize, kStencilSize);
    for (Figure figure : {Figure::Disc, Figure::Square}) {
        for (std::size_t i = 0; i < stencil.pixels.size(); i += 3) {
            stencil.pixels[i] = RedOf(kMarker);
            stencil.pixels[i + 1] = GreenOf(kMarker);
            stencil.pixels[i + 2] = BlueOf(kMarker);
        }
        DrawStencil(stencil, figure, 0, 0, kDefault);
        for (int y = 0; y < kStencilSize; ++y) {
            for (int x = 0; x < kStencilSize; ++x) {
                const double dx = x + 0.5 - 136, dy = y + 0.5 - 136;
                const bool inFigure = figure == Figure::Disc
                                          ? dx * dx + dy * dy <= 120.0 * 120.0
                                          : x >= 16 && x <= 255 && y >= 16 && y <= 255;
                const Colour expected = x == 272 || y == 272 ? kMarker
                                        : inFigure           ? kBlue
                                                             : kWhite;
                ASSERT_EQ(ColourAt(stencil, x, y), expected) << x << "," << y;
            }
        }
    }
}

TEST(Stencil, DiscSpansExactlySixteenTo255) {
    const RgbImage corner1 = Tile("corner1.jpg");
    EXPECT_EQ(ColourAt(corner1, 0, 0), kWhite);
    EXPECT_EQ(ColourAt(corner1, 135, 135), kBlue);
    EXPECT_EQ(Runs(corner1, 16, kBlue), "125-135");
    EXPECT_EQ(Runs(corner1, 135, kBlue), "16-135");
    EXPECT_EQ(Runs(corner1, 15, kWhite), "0-135");
    for (int y = 0; y < 136; ++y) EXPECT_EQ(ColourAt(corner1, 15, y), kWhite) << y;
}

TEST(TileWindows, CornersAreMirrorImagesOfTheFirst) {
    const RgbImage corner1 = Tile("corner1.jpg");
    EXPECT_EQ(Tile("corner2.jpg"), Mirrored(corner1, true, false));
    EXPECT_EQ(Tile("corner3.jpg"), Mirrored(corner1, false, true));
    EXPECT_EQ(Tile("corner4.jpg"), Mirrored(corner1, true, true));
}

TEST(TileWindows, SidesAreConstantAlongTheirEdge) {
    const RgbImage side1 = Tile("side1.jpg");
    const RgbImage side2 = Tile("side2.jpg");
    const RgbImage side3 = Tile("side3.jpg");
    ASSERT_EQ(side3.width, 136);
    ASSERT_EQ(side3.height, 116);
    for (int y = 0; y < 136; ++y) {
        EXPECT_EQ(Runs(side1, y, kBlue), y < 16 ? "" : "0-135") << y;
        EXPECT_EQ(Runs(side2, y, kBlue), "0-119") << y;
        EXPECT_EQ(Runs(side2, y, kWhite), "120-135") << y;
    }
    for (int y = 0; y < 116; ++y) {
        EXPECT_EQ(Runs(side3, y, kWhite), "0-15") << y;
        EXPECT_EQ(Runs(side3, y, kBlue), "16-135") << y;
    }
    EXPECT_EQ(Tile("side4.jpg"), Mirrored(side1, false, true));
}

TEST(TileWindows, EqualColoursGiveTilesOfOneColour) {
    constexpr Colour kGrey = 0x00808080;
    for (const TileWindow& window : kTileWindows) {
        const RgbImage tile = DrawTile(window, {kGrey, kGrey});
        for (int y = 0; y < tile.height; ++y) {
            ASSERT_EQ(Runs(tile, y, kGrey), "0-135") << window.fileName << " row " << y;
        }
    }
}

TEST(TileWindows, EveryPixelIsOneOfTheTwoColours) {
    const Settings colours{0x0000FF00, 0x000000FF};
    for (const TileWindow& window : kTileWindows) {
        const RgbImage tile = DrawTile(window, colours);
        for (int y = 0; y < tile.height; ++y) {
            for (int x = 0; x < tile.width; ++x) {
                const Colour c = ColourAt(tile, x, y);
                ASSERT_TRUE(c == colours.background || c == colours.boxColour)
                    << window.fileName << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace orbelle::test
