// The e-mail box's corner tiles, against their rasters drawn here pixel by
// pixel and the plain reference shrink.
#include "BoxCorners.h"
#include "CreateCorners.h"
#include "JpegCodec.h"
#include "PngRead.h"
#include "ReferenceShrink.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace orbelle::test {
namespace {

const Colour kBackground = MakeColour(0x12, 0x34, 0x56);
const Colour kBox = MakeColour(0xAB, 0xCD, 0xEF);
const Colour kBorder = MakeColour(0xF0, 0x40, 0x08);

// A corner's raster as the box defines it: pixel (x, y) of the 136 x 136
// raster is in the box when its centre lies at most 136 from the inner
// corner point; in the border when it lies farther than 136 (N - PX) / N.
// All in doubled coordinates, N and PX in tile pixels.
RgbImage ReferenceRaster(BoxCorner corner, int n, int px, Colour outside, Colour border, Colour inside) {
    struct Point {
        int x, y;
    };
    const Point inner[] = {{136, 136}, {0, 136}, {136, 0}, {0, 0}};  // by BoxCorner
    const Point centre = inner[int(corner)];
    RgbImage raster(136, 136);
    for (int y = 0; y < 136; ++y) {
        for (int x = 0; x < 136; ++x) {
            const std::int64_t u = 2 * x + 1 - 2 * centre.x;
            const std::int64_t v = 2 * y + 1 - 2 * centre.y;
            const std::int64_t edge = 272, borderEdge = 272 * std::int64_t(n - px);
            const Colour colour = u * u + v * v > edge * edge                                 ? outside
                                  : std::int64_t{n} * n * (u * u + v * v) > borderEdge * borderEdge ? border
                                                                                               : inside;
            std::uint8_t* pixel = raster.Row(y) + std::size_t(x) * 3;
            pixel[0] = RedOf(colour);
            pixel[1] = GreenOf(colour);
            pixel[2] = BlueOf(colour);
        }
    }
    return raster;
}

struct BoxCase {
    int pixels;
    int density;
    TileFormat format;
    int border;  // CSS pixels
};

std::string Label(const BoxCase& c, BoxCorner corner) {
    return std::to_string(c.pixels) + " at density " + std::to_string(c.density) +
           (c.format == TileFormat::Png ? " png" : " jpeg") + ", border " + std::to_string(c.border) + ", " +
           BoxCornerName(corner);
}

// Every size, density, format and border the tiles are checked at.
std::vector<BoxCase> AllCases() {
    std::vector<BoxCase> cases;
    for (const int pixels : {4, 8, 16, 30, 58}) {
        for (const int density : {1, 2}) {
            for (const TileFormat format : {TileFormat::Png, TileFormat::Jpeg}) {
                for (const int border : {0, 1, 2, 3}) cases.push_back({pixels, density, format, border});
            }
        }
    }
    return cases;
}

void ExpectPngTile(const RgbaImage& tile, const RgbImage& coverage, const RgbImage& colours,
                   const std::string& label) {
    ASSERT_EQ(tile.width, coverage.width) << label;
    ASSERT_EQ(tile.height, coverage.height) << label;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const std::uint8_t* pixel = &tile.pixels[(std::size_t(y) * tile.width + x) * 4];
            const std::uint8_t* colour = colours.Pixel(x, y);
            ASSERT_EQ(pixel[3], coverage.Pixel(x, y)[0]) << label << " at " << x << "," << y;
            ASSERT_EQ(MakeColour(pixel[0], pixel[1], pixel[2]), MakeColour(colour[0], colour[1], colour[2]))
                << label << " at " << x << "," << y;
        }
    }
}

// One corner's tile name, as the box's names give it.
std::string TileName(const EmailBox& box, BoxCorner corner) { return BoxTileNamesOf(box)[std::size_t(corner)]; }

// The box's tiles written into the folder, held as a run holds it.
void MakeBoxCornersIn(const std::string& folder, const EmailBox& box, const FileWritten& written = {}) {
    OutputFolder held(folder);
    MakeBoxCorners(held, box, BoxTileNamesOf(box), written);
}

TEST(BoxCorners, EachTileIsItsRasterThroughTheShrink) {
    for (const BoxCase& c : AllCases()) {
        const EmailBox box{.settings = {kBackground, kBox, CornerSize{c.pixels}, c.density, c.format},
                           .borderWidth = c.border,
                           .borderColour = kBorder};
        const int n = c.pixels * c.density, px = c.border * c.density;
        TestFolder folder;
        MakeBoxCornersIn(folder.path(), box);
        for (const BoxCorner corner : kBoxCorners) {
            const Bytes file = ReadWholeFile(folder / TileName(box, corner));
            if (c.format == TileFormat::Jpeg) {
                // The full-size JPEG, read back, shrunk plainly, and encoded again.
                const RgbImage raster = ReferenceRaster(corner, n, px, kBackground, kBorder, kBox);
                ASSERT_EQ(file, EncodeJpeg(ReferenceShrink(DecodeJpeg(EncodeJpeg(raster)), n, n)))
                    << Label(c, corner);
            } else {
                // Outside, the colours are those of the box's outermost edge.
                const Colour outermost = c.border > 0 ? kBorder : kBox;
                const RgbImage coverage = ReferenceRaster(corner, n, px, 0, kWhite, kWhite);
                const RgbImage colours = ReferenceRaster(corner, n, px, outermost, kBorder, kBox);
                ExpectPngTile(ReadPng(file), ReferenceShrink(coverage, n, n), ReferenceShrink(colours, n, n),
                              Label(c, corner));
            }
        }
    }
}

int Distance(const std::uint8_t* pixel, Colour colour) {
    return std::abs(pixel[0] - RedOf(colour)) + std::abs(pixel[1] - GreenOf(colour)) +
           std::abs(pixel[2] - BlueOf(colour));
}

// What the definition means for the box's look, seen in the files alone: the
// curve leaves the outer corner clear, the box's straight edges lie on the
// tile's inner edges, and there the border is as wide as a side's border.
TEST(BoxCorners, TheStraightEdgesLieOnTheTilesEdgesWithTheRingAsWideAsASidesBorder) {
    for (const auto& [pixels, border] : {std::pair{16, 0}, {16, 1}, {16, 2}, {30, 3}}) {
        SCOPED_TRACE(std::to_string(pixels) + " with a border of " + std::to_string(border));
        const EmailBox box{.settings = {.boxColour = kBox, .size = CornerSize{pixels}, .format = TileFormat::Png},
                           .borderWidth = border,
                           .borderColour = kBorder};
        TestFolder folder;
        MakeBoxCornersIn(folder.path(), box);
        const RgbaImage tile = ReadPng(ReadWholeFile(folder / TileName(box, BoxCorner::TopLeft)));
        const int n = pixels, last = pixels - 1;
        // Down the inner edge and along it, transposed.
        const auto edge = [&](int i, bool down) {
            const int x = down ? last : i, y = down ? i : last;
            return &tile.pixels[(std::size_t(y) * n + x) * 4];
        };
        EXPECT_EQ(tile.pixels[3], 0);
        for (const bool down : {true, false}) {
            // Solid but where the curve leaves the edge, at its outer end.
            EXPECT_GE(edge(0, down)[3], 250);
            for (int i = 1; i < pixels; ++i) EXPECT_EQ(edge(i, down)[3], 255) << i;
            for (int i = 0; i < pixels; ++i) {
                const bool inBorder = i < border;
                EXPECT_EQ(Distance(edge(i, down), kBorder) < Distance(edge(i, down), kBox), inBorder) << i;
                if (i > border) {
                    EXPECT_EQ(Distance(edge(i, down), kBox), 0) << i;
                }
            }
        }
    }
}

TEST(BoxCorners, OnlyTheRoundedCornersGetTilesInTheirOrder) {
    using Rounded = std::array<bool, 4>;
    const std::pair<Rounded, std::vector<std::string>> cases[] = {
        {{true, true, true, true},
         {"box-12-abcdef-top-left.png", "box-12-abcdef-top-right.png", "box-12-abcdef-bottom-left.png",
          "box-12-abcdef-bottom-right.png"}},
        {{true, true, false, false}, {"box-12-abcdef-top-left.png", "box-12-abcdef-top-right.png"}},
        {{false, false, false, true}, {"box-12-abcdef-bottom-right.png"}},
    };
    for (const auto& [rounded, names] : cases) {
        const EmailBox box{.settings = {.boxColour = kBox, .size = CornerSize{12}, .format = TileFormat::Png},
                           .rounded = rounded};
        TestFolder folder;
        std::vector<std::string> written;
        MakeBoxCornersIn(folder.path(), box,
                       [&](const std::filesystem::path& path) { written.push_back(path.filename().string()); });
        EXPECT_EQ(written, names);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}),
                  std::ptrdiff_t(names.size()));
    }
}

// Tiles are named for what they show: two boxes whose tiles differ keep each
// its own in one folder, the second overwriting none of the first's; two
// whose tiles are alike (PNG on different pages) share them.
TEST(BoxCorners, BoxesWithTilesOfTheirOwnShareAFolderWithoutOverwritingEachOther) {
    const EmailBox plain{.settings = {.background = kBackground, .boxColour = kBox, .size = CornerSize{12},
                                      .format = TileFormat::Png}};
    const auto with = [&](auto change) {
        EmailBox box = plain;
        change(box);
        return box;
    };
    const EmailBox ring = with([](EmailBox& b) { b.borderWidth = 1; });
    const EmailBox jpeg = with([](EmailBox& b) { b.settings.format = TileFormat::Jpeg; });
    struct Case {
        const char* differ;
        EmailBox first, second;
        std::size_t files;
    };
    const Case cases[] = {
        {"a 1-pixel ring and none", plain, ring, 8},
        {"rings of 1 and 2 pixels", ring, with([](EmailBox& b) { b.borderWidth = 2; }), 8},
        {"rings of two colours", ring, with([](EmailBox& b) { b.borderWidth = 1, b.borderColour = kBorder; }), 8},
        {"densities 1 and 2", plain, with([](EmailBox& b) { b.settings.density = 2; }), 8},
        {"sizes 12 and 13", plain, with([](EmailBox& b) { b.settings.size = CornerSize{13}; }), 8},
        {"the box's colours", plain, with([](EmailBox& b) { b.settings.boxColour = kBorder; }), 8},
        {"PNG and JPEG", plain, jpeg, 8},
        {"JPEG on two pages", jpeg,
         with([](EmailBox& b) { b.settings.format = TileFormat::Jpeg, b.settings.background = kWhite; }), 8},
        {"nothing but PNG's page", plain, with([](EmailBox& b) { b.settings.background = kWhite; }), 4},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        MakeBoxCornersIn(folder.path(), c.first);
        std::vector<Bytes> firsts;
        firsts.reserve(kBoxCorners.size());
        for (const BoxCorner corner : kBoxCorners) firsts.push_back(ReadWholeFile(folder / TileName(c.first, corner)));
        MakeBoxCornersIn(folder.path(), c.second);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), std::ptrdiff_t(c.files))
            << c.differ;
        for (const BoxCorner corner : kBoxCorners) {
            EXPECT_EQ(ReadWholeFile(folder / TileName(c.first, corner)), firsts[std::size_t(corner)])
                << c.differ << ", " << BoxCornerName(corner);
        }
    }
}

TEST(BoxCorners, ATileThatCannotBeWrittenEndsTheSetAndEarlierTilesStay) {
    const EmailBox box{.settings = {.size = CornerSize{8}}};
    TestFolder folder;
    const std::string blocked = folder / TileName(box, BoxCorner::TopRight);
    std::filesystem::create_directory(blocked);
    EXPECT_EQ(MessageOf([&] { MakeBoxCornersIn(folder.path(), box); }),
              "Cannot create file \"" + blocked + "\". Is a directory");
    EXPECT_TRUE(Exists(folder / TileName(box, BoxCorner::TopLeft)));
    EXPECT_FALSE(Exists(folder / TileName(box, BoxCorner::BottomLeft)));
}

// A snippet or preview that is one of the box's tiles through a link would
// replace it; a square corner's name is no tile.
TEST(CreateCornersForEmail, RefusesASnippetOrPreviewThatIsOneOfTheBoxsTiles) {
    const EmailBox box{.settings = {.size = CornerSize{8}, .format = TileFormat::Png},
                       .rounded = {true, false, true, true}};
    ORBELLE_NEEDS_SYMBOLIC_LINKS();
    TestFolder folder;
    std::filesystem::create_directory(folder / "look");
    std::filesystem::create_symlink("../" + TileName(box, BoxCorner::BottomLeft),
                                    folder / "look/preview.html");
    std::filesystem::create_symlink(TileName(box, BoxCorner::TopLeft), folder / "link.html");
    EXPECT_EQ(MessageOf([&] { CreateCornersForEmail(folder / "link.html", box, "https://example.com/", {}); }),
              "Cannot create file \"" + folder / "link.html" + "\". It is one of the tiles");
    const std::string preview = folder / "look/preview.html";
    EXPECT_EQ(MessageOf([&] { CreateCornersForEmail(folder / "box.html", box, "https://example.com/", preview); }),
              "Cannot create file \"" + preview + "\". It is one of the tiles");
    EXPECT_FALSE(Exists(folder / "box.html"));
    const EmailBox allRounded{box.settings};
    std::filesystem::create_symlink(TileName(allRounded, BoxCorner::TopRight), folder / "square.html");
    EXPECT_EQ(MessageOf([&] { CreateCornersForEmail(folder / "square.html", box, "https://example.com/", {}); }),
              "(no error)");
}

}  // namespace
}  // namespace orbelle::test
