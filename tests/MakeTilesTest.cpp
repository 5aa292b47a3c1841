#include "JpegCodec.h"
#include "MakeTiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace orbelle::test {
namespace {

constexpr TileColours kDefault{kWhite, kBlue};
const char* const kNames[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                              "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};

RgbImage ReadTile(const std::string& path) { return DecodeJpeg(ReadWholeFile(path)); }

// Two JPEG encodings leave a little ringing near the edge of the disc.
bool Near(const std::uint8_t* pixel, Colour colour) {
    return std::abs(pixel[0] - RedOf(colour)) <= 8 && std::abs(pixel[1] - GreenOf(colour)) <= 8 &&
           std::abs(pixel[2] - BlueOf(colour)) <= 8;
}

TEST(MakeTiles, HandsOverTheEightTilesInOrder) {
    std::vector<std::string> seen;
    MakeTiles("out/", kDefault, [&](const RgbImage& raster, const std::string& path) {
        seen.push_back(path + " " + std::to_string(raster.width) + "x" +
                       std::to_string(raster.height));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "out/corner1.jpg 136x136", "out/corner2.jpg 136x136",
                        "out/corner3.jpg 136x136", "out/corner4.jpg 136x136",
                        "out/side1.jpg 136x136", "out/side2.jpg 136x136",
                        "out/side3.jpg 136x116", "out/side4.jpg 136x136"}));
}

TEST(MakeTiles, WritesEightTilesAtTheCornerSize) {
    for (const auto& [size, n] : {std::pair{CornerSize::Large, 41}, {CornerSize::Small, 25}}) {
        TestFolder folder;
        MakeTiles(folder.path(), kDefault, size);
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
        const RgbImage side3 = ReadTile(folder / "side3.jpg");
        EXPECT_TRUE(Near(side3.Pixel(0, n / 2), kWhite));
        EXPECT_TRUE(Near(side3.Pixel(n - 1, n / 2), kBlue));
    }
}

TEST(MakeTiles, JoinsTheFolderPathAsText) {
    TestFolder folder;
    MakeTiles(folder / "pre", kDefault, CornerSize::Small);
    for (const char* name : kNames) EXPECT_TRUE(Exists(folder / "pre" + name)) << name;

    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    MakeTiles("", kDefault, CornerSize::Small);
    std::filesystem::current_path(previous);
    for (const char* name : kNames) EXPECT_TRUE(Exists(folder / name)) << name;
}

TEST(MakeTiles, StopsAtTheFirstTileThatCannotBeWritten) {
    TestFolder folder;
    for (const char* name : kNames) WriteText(folder / name, "old " + std::string(name));
    std::filesystem::remove(folder / "side2.jpg");
    std::filesystem::create_directory(folder / "side2.jpg");

    EXPECT_EQ(MessageOf([&] { MakeTiles(folder.path(), kDefault, CornerSize::Large); }),
              "Cannot create file \"" + folder / "side2.jpg" + "\". Is a directory");
    for (const char* name : {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg", "side1.jpg"})
        EXPECT_EQ(ReadTile(folder / name).width, 41) << name;
    EXPECT_EQ(ReadText(folder / "side3.jpg"), "old side3.jpg");
    EXPECT_EQ(ReadText(folder / "side4.jpg"), "old side4.jpg");
}

TEST(MakeTiles, WritesNothingWithoutAFolder) {
    TestFolder folder;
    WriteText(folder / "file", "x");
    EXPECT_EQ(MessageOf([&] { MakeTiles(folder / "missing/", kDefault, CornerSize::Large); }),
              "Cannot create file \"" + folder / "missing/corner1.jpg" +
                  "\". No such file or directory");
    EXPECT_EQ(MessageOf([&] { MakeTiles(folder / "file/", kDefault, CornerSize::Large); }),
              "Cannot create file \"" + folder / "file/corner1.jpg" + "\". Not a directory");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace orbelle::test
