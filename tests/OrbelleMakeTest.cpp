// Runs the orbelle-make program as a user's script would.
#include "JpegCodec.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace orbelle::test {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the program in the folder; arguments are quoted for the shell.
Outcome RunMake(const TestFolder& folder, const std::vector<std::string>& arguments) {
    std::string command = "cd '" + folder.path() + "' && '" ORBELLE_MAKE "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >.out 2>.err";
    const int status = std::system(command.c_str());
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(folder / ".out"), ReadText(folder / ".err")};
    std::filesystem::remove(folder / ".out");
    std::filesystem::remove(folder / ".err");
    return run;
}

std::size_t FilesIn(const std::string& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

const char* const kTiles[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                              "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};

TEST(OrbelleMake, WritesTilesAndPageAndSaysWhere) {
    for (const auto& [size, n] : {std::pair{"large", 41}, std::pair{"small", 25}}) {
        TestFolder folder;
        std::filesystem::create_directory(folder / "site");
        const Outcome run = RunMake(folder, {"--size", size, "--corner", "#FF8800", "site/corners"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::string expected;
        for (const char* tile : kTiles) {
            expected += std::string("site/") + tile + "\n";
            const RgbImage image = DecodeJpeg(ReadWholeFile(folder / "site/" + tile));
            EXPECT_EQ(image.width, n) << tile;
            EXPECT_EQ(image.height, n) << tile;
        }
        EXPECT_EQ(run.out, expected + "site/corners.html\n");
        EXPECT_NE(ReadText(folder / "site/corners.html").find("bgcolor=\"#FF8800\""), std::string::npos);
        EXPECT_NE(ReadText(folder / "site/corners.html").find("src=\"corner1.jpg\" width=\"" +
                                                              std::to_string(n) + "\""),
                  std::string::npos);
    }
}

TEST(OrbelleMake, ABareNameLandsInTheCurrentFolder) {
    TestFolder folder;
    EXPECT_EQ(RunMake(folder, {"Table"}).status, 0);
    EXPECT_TRUE(Exists(folder / "Table.html"));
    EXPECT_EQ(FilesIn(folder.path()), 9u);
}

TEST(OrbelleMake, BadArgumentsWriteNothing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--size", "huge", "x"}, {"--corner", "red", "x"}, {"--bogus", "x"},
          {"a", "b"}}) {
        TestFolder folder;
        const Outcome run = RunMake(folder, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("orbelle-make: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(FilesIn(folder.path()), 0u);
    }
}

TEST(OrbelleMake, HelpExitsCleanly) {
    TestFolder folder;
    const Outcome run = RunMake(folder, {"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: orbelle-make")) << run.out;
    EXPECT_EQ(FilesIn(folder.path()), 0u);
}

TEST(OrbelleMake, AFailureIsReportedAsTheErrorBoxWouldAndEarlierFilesStay) {
    TestFolder folder;
    Outcome run = RunMake(folder, {"missing/Table.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Cannot create file \"" + folder / "missing/corner1.jpg" +
                           "\". No such file or directory.\n");

    std::filesystem::create_directory(folder / "side2.jpg");
    run = RunMake(folder, {"Table.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "corner1.jpg\ncorner2.jpg\ncorner3.jpg\ncorner4.jpg\nside1.jpg\n");
    EXPECT_EQ(run.err, "Cannot create file \"" + folder / "side2.jpg" + "\". Is a directory.\n");
    EXPECT_TRUE(Exists(folder / "side1.jpg"));
    EXPECT_FALSE(Exists(folder / "Table.html"));
}

}  // namespace
}  // namespace orbelle::test
