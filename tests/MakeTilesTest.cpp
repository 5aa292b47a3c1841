/*
 * Runs MakeTilesIn on real temporary folders and judges the result from the files it leaves there.
 * Tiles are read back and decoded, then checked for size and for the colour at a few chosen pixels
 * or, for flat tiles, at each pixel. The order of writing matters as much as the pictures: a
 * callback reports each finished tile, and a failure must leave the later files as they were.
 */
#include "JpegCodec.h"
#include "MakeTiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace orbelle::test {
namespace {

constexpr Settings kDefault{};
// Listed in the order in which the tiles are written, which the failure test relies on when it
// splits them into those before and after "side2.jpg".
const char* const kNames[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                              "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};

RgbImage ReadTile(const std::filesystem::path& path) { return DecodeJpeg(ReadWholeFile(path)); }

// Two JPEG encodings leave a little ringing near the edge of the disc.
bool Near(const std::uint8_t* pixel, Colour colour) {
    // The differences are taken as signed numbers, so a channel below the wanted value does not
    // wrap round. Against white, 247 still passes and 246 does not.
    return std::abs(pixel[0] - RedOf(colour)) <= 8 && std::abs(pixel[1] - GreenOf(colour)) <= 8 &&
           std::abs(pixel[2] - BlueOf(colour)) <= 8;
}

TEST(MakeTiles, WritesTheEightTilesInOrderEachBeforeTheNext) {
    TestFolder folder;
    std::vector<std::string> seen;
    // The callback runs between two tiles. Decoding inside it shows that the reported file is
    // complete, and counting the folder's entries shows that the next does not exist yet: the
    // third report must say "of 3".
    MakeTilesIn(folder.path(), kDefault, [&](const std::filesystem::path& path) {
        // Every tile is finished when it is reported, and the next not begun.
        const RgbImage tile = ReadTile(path);
        seen.push_back(path.filename().string() + " " + std::to_string(tile.width) + "x" +
                       std::to_string(tile.height) + " of " +
                       std::to_string(std::distance(std::filesystem::directory_iterator(folder.path()), {})));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "corner1.jpg 41x41 of 1", "corner2.jpg 41x41 of 2", "corner3.jpg 41x41 of 3",
                        "corner4.jpg 41x41 of 4", "side1.jpg 41x41 of 5", "side2.jpg 41x41 of 6",
                        "side3.jpg 41x41 of 7", "side4.jpg 41x41 of 8"}));
}

TEST(MakeTiles, WritesEightTilesAtTheCornerSizeTimesTheDensity) {
    // The last number is the corner size times the density, such as 41 * 2 = 82 and 25 * 2 = 50.
    const std::tuple<CornerSize, int, int> cases[] = {
        {CornerSize::Large, 1, 41}, {CornerSize::Small, 1, 25}, {CornerSize::Large, 2, 82}, {CornerSize::Small, 2, 50}};
    for (const auto& [size, density, n] : cases) {
        TestFolder folder;
        MakeTilesIn(folder.path(), {.size = size, .density = density});
        // Counts whatever lies in the folder, so a leftover helper file would fail here too.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 8);
        for (const char* name : kNames) {
            const RgbImage tile = ReadTile(folder / name);
            EXPECT_EQ(tile.width, n) << name;
            EXPECT_EQ(tile.height, n) << name;
        }
        // The outer corner of each corner tile lies in the background, the
        // inner one in the box.
        const RgbImage corner1 = ReadTile(folder / "corner1.jpg");
        EXPECT_TRUE(Near(corner1.Pixel(0, 0), kWhite));
        EXPECT_TRUE(Near(corner1.Pixel(n - 1, n - 1), kBlue));
        const RgbImage corner4 = ReadTile(folder / "corner4.jpg");
        EXPECT_TRUE(Near(corner4.Pixel(n - 1, n - 1), kWhite));
        EXPECT_TRUE(Near(corner4.Pixel(0, 0), kBlue));
        // A side tile changes colour across its width, so it is sampled at half its height:
        // background at the left edge, box at the right.
        const RgbImage side3 = ReadTile(folder / "side3.jpg");
        EXPECT_TRUE(Near(side3.Pixel(0, n / 2), kWhite));
        EXPECT_TRUE(Near(side3.Pixel(n - 1, n / 2), kBlue));
    }
}

// A box in the background's colour gives tiles of one flat colour, the same
// at every size and density: every shrink keeps a flat colour exactly.
TEST(MakeTiles, AFlatTileStaysFlatAtEverySizeAndDensity) {
    const Colour colour = MakeColour(0x33, 0x66, 0x99);
    // JPEG may shift the colour slightly, so the wanted value is taken from a decoded tile and the
    // rest must match it exactly.
    std::vector<std::uint8_t> flat;  // the first pixel of the first tile
    for (const CornerSize size : {CornerSize::Large, CornerSize::Small}) {
        for (const int density : {1, 2}) {
            TestFolder folder;
            MakeTilesIn(folder.path(), {.background = colour, .boxColour = colour, .size = size, .density = density});
            for (const char* name : kNames) {
                const RgbImage tile = ReadTile(folder / name);
                // The three channel bytes are copied because the tile is gone after this round of
                // the loop.
                if (flat.empty()) flat.assign(tile.Pixel(0, 0), tile.Pixel(0, 0) + 3);
                // Without this check, tiles that agree with each other in a wrong colour would
                // pass.
                ASSERT_TRUE(Near(flat.data(), colour));
                for (int y = 0; y < tile.height; ++y)
                    for (int x = 0; x < tile.width; ++x)
                        ASSERT_TRUE(std::equal(flat.begin(), flat.end(), tile.Pixel(x, y)))
                            << name << " at density " << density << ", " << x << "," << y;
            }
        }
    }
}

TEST(MakeTiles, WritesIntoTheFolderNamedOrTheCurrentOne) {
    TestFolder folder;
    std::filesystem::create_directory(folder / "site");
    MakeTilesIn(folder / "site", {.size = CornerSize::Small});
    // "/" binds tighter than "+", so the name is appended to the text for "site/"; the slash at
    // its end is needed.
    for (const char* name : kNames) EXPECT_TRUE(Exists(folder / "site/" + name)) << name;

    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    MakeTilesIn("", {.size = CornerSize::Small});
    std::filesystem::current_path(previous);
    for (const char* name : kNames) EXPECT_TRUE(Exists(folder / name)) << name;
}

TEST(MakeTiles, StopsAtTheFirstTileThatCannotBeWritten) {
    TestFolder folder;
    // Old text in each file makes it possible to see afterwards which ones were written anew.
    for (const char* name : kNames) WriteText(folder / name, "old " + std::string(name));
    std::filesystem::remove(folder / "side2.jpg");
    // A folder under the tile's name cannot be opened as a file for writing, which makes the sixth
    // tile fail.
    std::filesystem::create_directory(folder / "side2.jpg");

    EXPECT_EQ(MessageOf([&] { MakeTilesIn(folder.path(), kDefault); }),
              "Cannot create file \"" + folder / "side2.jpg" + "\". Is a directory");
    // A width of 41 shows that the old text has given way to a real tile.
    for (const char* name : {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg", "side1.jpg"})
        EXPECT_EQ(ReadTile(folder / name).width, 41) << name;
    EXPECT_EQ(ReadText(folder / "side3.jpg"), "old side3.jpg");
    EXPECT_EQ(ReadText(folder / "side4.jpg"), "old side4.jpg");
}

TEST(MakeTiles, WritesNothingWithoutAFolder) {
    TestFolder folder;
    WriteText(folder / "file", "x");
    // The first tile, named as the system names paths.
    const auto firstTile = [&](const std::string& in) { return FullPath(PathFromText(folder / in) / "corner1.jpg"); };
    // Two different causes are tried: a folder that does not exist, and a path whose parent is a
    // plain file.
    EXPECT_EQ(MessageOf([&] { MakeTilesIn(folder / "missing", kDefault); }),
              "Cannot create file \"" + firstTile("missing") + "\". No such file or directory");
    EXPECT_EQ(MessageOf([&] { MakeTilesIn(folder / "file", kDefault); }),
              "Cannot create file \"" + firstTile("file") + "\". Not a directory");
    // Just "file" is left, so the missing folder was not created on the way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace orbelle::test
