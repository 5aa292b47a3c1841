// Runs the orbelle-make program as a user's script would.
#include "Deadline.h"
#include "JpegCodec.h"
#include "OrbelleVersion.h"
#include "PngRead.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <thread>
#include <tuple>

namespace orbelle::test {
namespace {

// What one run left behind: status is the exit code, or -1 when the shell did not end by exiting,
// and out stays empty when standard output went somewhere other than .out.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

const std::string kSource = ORBELLE_SOURCE_DIR;

const std::string kOutputFile = ">.out";

// Runs the program in the folder (a path ending in "/"); arguments are quoted
// for the shell. Standard output goes to a file, read back, unless the
// redirection sends it elsewhere.
Outcome RunMake(const std::string& folder, const std::vector<std::string>& arguments,
                const std::string& output = kOutputFile) {
    std::string command = "cd '" + folder + "' && '" ORBELLE_MAKE "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " " + output + " 2>.err";
    const int status = std::system(command.c_str());
    Outcome run{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                output == kOutputFile ? ReadText(folder + ".out") : "", ReadText(folder + ".err")};
    std::filesystem::remove(folder + ".out");
    std::filesystem::remove(folder + ".err");
    return run;
}

std::size_t FilesIn(const std::string& folder) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// Everything under the folder, as sorted paths relative to it.
std::vector<std::string> Contents(const std::string& folder) {
    std::vector<std::string> paths;
    // Links to folders are listed but not entered. relative() resolves links, so where work/linked
    // points at out it appears in the list as another work/out.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        paths.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    // Directory iteration has no fixed order; sorting lets a list taken before a run be compared
    // with one taken after it.
    std::sort(paths.begin(), paths.end());
    return paths;
}

const char* const kTiles[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                              "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};

TEST(OrbelleMake, WritesTilesAndPageAndSaysWhere) {
    for (const auto& [size, n] : {std::pair{"large", 41}, std::pair{"small", 25}}) {
        TestFolder folder;
        std::filesystem::create_directory(folder / "site");
        const Outcome run = RunMake(folder.path(), {"--size", size, "--corner", "#FF8800", "site/corners"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        std::string expected;
        for (const char* tile : kTiles) {
            expected += std::string("site/") + tile + "\n";
            const RgbImage image = DecodeJpeg(ReadWholeFile(folder / "site/" + tile));
            EXPECT_EQ(image.width, n) << tile;
            EXPECT_EQ(image.height, n) << tile;
        }
        // Paths are printed as they were given, relative to the current folder: the eight tiles in
        // writing order, the page last.
        EXPECT_EQ(run.out, expected + "site/corners.html\n");
        EXPECT_NE(ReadText(folder / "site/corners.html").find("bgcolor=\"#FF8800\""), std::string::npos);
        // The page names the tile without site/, because it lies in the same folder as the tiles.
        EXPECT_NE(ReadText(folder / "site/corners.html").find("src=\"corner1.jpg\" width=\"" +
                                                              std::to_string(n) + "\""),
                  std::string::npos);
    }
}

TEST(OrbelleMake, AtDensity2WritesTilesOfTwiceThePixelsAndTheSamePage) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"large", 41, "page-large-FFFFFF-0000FF.html"},
        {"small", 25, "page-small-FFFFFF-0000FF.html"},
    };
    for (const auto& [size, n, fixture] : cases) {
        TestFolder folder;
        std::filesystem::create_directory(folder / "1x");
        std::filesystem::create_directory(folder / "2x");
        ASSERT_EQ(RunMake(folder.path(), {"--size", size, "1x/corners.html"}).status, 0);
        const Outcome run = RunMake(folder.path(), {"--size", size, "--density=2", "2x/corners.html"});
        EXPECT_EQ(run.status, 0) << run.err;
        for (const char* tile : kTiles) {
            const RgbImage image = DecodeJpeg(ReadWholeFile(folder / "2x/" + tile));
            EXPECT_EQ(image.width, 2 * n) << size << " " << tile;
            EXPECT_EQ(image.height, 2 * n) << size << " " << tile;
        }
        const std::string page = ReadText(folder / "2x/corners.html");
        // The page must still state 41 or 25 as the tile's width though the files hold 82 or 50
        // pixels, so that a browser shows them at the same size. Comparing with the fixture too
        // rules out two pages that are wrong in the same way.
        EXPECT_EQ(page, ReadText(folder / "1x/corners.html")) << size;
        EXPECT_EQ(page, ReadText(kSource + "/tests/fixtures/" + fixture)) << size;
    }
}

TEST(OrbelleMake, ABareNameLandsInTheCurrentFolder) {
    TestFolder folder;
    EXPECT_EQ(RunMake(folder.path(), {"Table"}).status, 0);
    EXPECT_TRUE(Exists(folder / "Table.html"));
    EXPECT_EQ(FilesIn(folder.path()), 9u);
}

// Bare names put the snippet, its tiles and its preview in the current
// folder, where the preview finds the tiles by their bare names.
TEST(OrbelleMake, ASnippetAndPreviewOfBareNamesLandInTheCurrentFolder) {
    TestFolder folder;
    const Outcome run = RunMake(folder.path(), {"--size", "16", "--snippet", "https://example.com/mail/",
                                                "--preview", "look", "box"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Exists(folder / "box.html"));
    EXPECT_NE(ReadText(folder / "look.html").find("src=\"box-16-0000ff-top-left.png\""),
              std::string::npos);
    // Six is four corner tiles, the snippet and the preview; the eight tiles of a normal page are
    // not written as well.
    EXPECT_EQ(FilesIn(folder.path()), 6u);
}

// A folder named as the page, with or without a trailing slash or through a
// link, is refused with the hint of a page inside it.
TEST(OrbelleMake, APageThatNamesAFolderIsRefusedBeforeAnythingIsWritten) {
    // The first string is the argument, the second the name the message must show. They differ for
    // d alone: there is no folder d, but with .html added it hits the folder d.html. A folder out
    // does exist, so it is reported as typed.
    const std::pair<const char*, const char*> cases[] = {
        {".", "."},           {"..", ".."},         {"out/.", "out/."},
        {"out/..", "out/.."}, {"d.html", "d.html"}, {"d", "d.html"},
        {"linked.html", "linked.html"}, {"out", "out"}, {"out/", "out/"},
        {"linked", "linked"},
    };
    for (const auto& [page, named] : cases) {
        // The program runs in work/, so that ".." is still inside the test's
        // folder and a stray file there would be seen.
        TestFolder folder;
        std::filesystem::create_directories(folder / "work/out");
        std::filesystem::create_directory(folder / "work/d.html");
        std::filesystem::create_directory_symlink("out", folder / "work/linked.html");
        std::filesystem::create_directory_symlink("out", folder / "work/linked");
        const std::vector<std::string> before = Contents(folder.path());

        const Outcome run = RunMake(folder / "work/", {page});
        EXPECT_EQ(run.status, 2) << page;
        EXPECT_EQ(run.out, "") << page;
        // A slash is added just where the name has none, so out and out/ both give the hint
        // out/corners.html.
        const std::string inside = std::string(named) + (std::string(named).ends_with('/') ? "" : "/");
        EXPECT_EQ(run.err, "orbelle-make: PAGE must name a file, not the folder \"" + std::string(named) +
                               "\"; give a page inside it, such as " + inside +
                               "corners.html (see orbelle-make --help)\n");
        EXPECT_EQ(Contents(folder.path()), before) << page;
    }
}

// Where the page cannot go, the run fails before the first tile, naming the
// folder that is missing or the limit of the name: the current folder, the
// page's and the one above stay as they were. A name of just the longest
// length goes.
TEST(OrbelleMake, APageThatCannotBeWrittenThereFailsBeforeAnyTile) {
    // The added .html takes five bytes: 300 + 5 = 305 is over the limit, 250 + 5 = 255 just meets
    // it.
    const std::string longName(300, 'a'), longestName(250, 'a');
    struct Case {
        std::vector<std::string> arguments;
        std::string page;  // as named in the message, under the work folder
        std::string why;   // "{}" stands for the work folder; "" for a page written
    };
    // The rows also fix which problem is named when there are two: a missing folder is reported
    // before a name that is too long. For a missing nosuchdir/deeper the whole folder is named,
    // not the first part that is missing.
    const Case cases[] = {
        {{"nosuchdir/p.html"}, "nosuchdir/p.html", "The folder \"{}nosuchdir\" does not exist"},
        {{"nosuchdir/deeper/p"}, "nosuchdir/deeper/p.html",
         "The folder \"{}nosuchdir/deeper\" does not exist"},
        {{"--format", "png", "--snippet", "https://example.com/mail/", "nosuchdir/p"}, "nosuchdir/p.html",
         "The folder \"{}nosuchdir\" does not exist"},
        {{"file/p.html"}, "file/p.html", "\"{}file\" is not a folder"},
        {{longName}, longName + ".html", "Its name has 305 bytes, more than the 255 that the file system allows"},
        {{"out/" + longName}, "out/" + longName + ".html",
         "Its name has 305 bytes, more than the 255 that the file system allows"},
        {{"nosuchdir/" + longName}, "nosuchdir/" + longName + ".html",
         "The folder \"{}nosuchdir\" does not exist"},
        {{"out/" + longestName}, "out/" + longestName + ".html", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        TestFolder folder;
        std::filesystem::create_directories(folder / "work/out");
        WriteText(folder / "work/file", "a file");
        const std::vector<std::string> before = Contents(folder.path());

        const Outcome run = RunMake(folder / "work/", test.arguments);
        if (test.why.empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(Exists(folder / "work/" + test.page));
            continue;
        }

        // The folder's path is known only at run time, so {}nosuchdir becomes the full path here,
        // on a copy because the case is const.
        std::string why = test.why;
        if (const std::size_t at = why.find("{}"); at != std::string::npos) why.replace(at, 2, folder / "work/");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "orbelle-make: Cannot create file \"" + folder / "work/" + test.page + "\". " + why +
                               ".\n");
        EXPECT_EQ(Contents(folder.path()), before);
    }
}

TEST(OrbelleMake, BadArgumentsWriteNothing) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--size", "huge", "x"}, {"--corner", "red", "x"}, {"--corner", "1234567", "x"},
          {"--bogus", "x"}, {"a", "b"}, {"-help", "x"}, {"--versions", "x"}, {"-v"}, {"--", "--version", "-h"}}) {
        TestFolder folder;
        const Outcome run = RunMake(folder.path(), arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("orbelle-make: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(FilesIn(folder.path()), 0u);
    }
}

TEST(OrbelleMake, ABadSizeFormatOrAddressExitsTwoNamingTheOptionBeforeAnythingIsWritten) {
    // The density counts towards the limit on --size: 117 is refused at density 1, and at density
    // 2 already 59, which would make tiles of 118 pixels.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "0", "x"}, "--size"},
        {{"--size", "117", "x"}, "--size"},
        {{"--size", "12px", "x"}, "--size"},
        {{"--size", "59", "--density", "2", "x"}, "--size"},
        {{"--format", "webp", "x"}, "--format"},
        {{"--snippet", "images/", "x"}, "--snippet"},
        {{"--snippet", "file:///srv/mail/", "x"}, "--snippet"},
        {{"--snippet", "", "x"}, "--snippet"},
        {{"--snippet=", "--format=png", "x"}, "--snippet"},
    };
    for (const auto& [arguments, option] : cases) {
        TestFolder folder;
        const Outcome run = RunMake(folder.path(), arguments);
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_EQ(run.out, "") << option;
        // Only the start is compared: the message must open with the option at fault, and the rest
        // of its wording may change.
        EXPECT_TRUE(run.err.starts_with(std::string("orbelle-make: ") + option + " takes ")) << run.err;
        EXPECT_EQ(FilesIn(folder.path()), 0u) << option;
    }
}

// A colour typed with its "#" unquoted: the shell drops it and the rest of
// the line, so the option comes last with no value. Every option that --help
// says takes a COLOUR tells the user to quote it.
TEST(OrbelleMake, EveryColourOptionWhoseValueTheShellAteSaysToQuoteIt) {
    TestFolder folder;
    const std::string help = RunMake(folder.path(), {"--help"}).out;
    static const std::regex colourOption("(--[a-z-]+) COLOUR");
    std::set<std::string> options;
    for (auto m = std::sregex_iterator(help.begin(), help.end(), colourOption); m != std::sregex_iterator(); ++m) {
        options.insert((*m)[1]);
    }
    EXPECT_FALSE(options.empty()) << help;
    for (const std::string& option : options) {
        const std::string typed = "--snippet https://example.com/m/ " + option + " #2040A0 box";
        // The redirections first, as the rest of the line is the comment.
        const std::string command = "cd '" + folder.path() + "' && '" ORBELLE_MAKE "' >.out 2>.err " + typed;
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << typed;
        std::string expected = "orbelle-make: " + option;
        expected += " needs a value; a colour that starts with # must be quoted, as in " + option;
        expected += " '#FFFFFF', or the shell drops it and the rest of the line as a comment (see orbelle-make --help)\n";
        EXPECT_EQ(ReadText(folder / ".err"), expected)
            << typed;
        EXPECT_EQ(ReadText(folder / ".out"), "") << typed;
    }
}

// The box's options: a bad value, or any of them without --snippet.
TEST(OrbelleMake, ABadOptionOfTheBoxExitsTwoNamingItBeforeAnythingIsWritten) {
    const char* const snippet = "--snippet=https://example.com/m/";
    // Each row has the arguments, the option to be named and the words after it, which tell a bad
    // value from a missing --snippet. With --size 16 two corners side by side take 32 pixels, so a
    // width of 31 is refused. A preview x clashes with the page x, as both become x.html. Both
    // spellings of colour are tried, because the message repeats the one that was typed.
    const std::tuple<std::vector<std::string>, const char*, const char*> cases[] = {
        {{snippet, "--width", "wide", "x"}, "--width", " takes "},
        {{snippet, "--size", "16", "--width", "31", "x"}, "--width", " takes "},
        {{snippet, "--border", "0", "x"}, "--border", " takes "},
        {{snippet, "--border", "41", "x"}, "--border", " takes "},
        {{snippet, "--border-colour", "grey", "x"}, "--border-colour", " takes "},
        {{snippet, "--border-color", "", "x"}, "--border-color", " takes "},
        {{snippet, "--round", "top", "x"}, "--round", " takes "},
        {{snippet, "--snippet-style", "css", "x"}, "--snippet-style", " takes "},
        {{snippet, "--preview", "x", "x"}, "--preview", " takes "},
        {{"--width", "600", "x"}, "--width", " is for the e-mail snippet "},
        {{"--snippet-style", "hybrid", "x"}, "--snippet-style", " is for the e-mail snippet "},
        {{"--border", "1", "x"}, "--border", " is for the e-mail snippet "},
        {{"--border-colour", "#000000", "x"}, "--border-colour", " is for the e-mail snippet "},
        {{"--border-color", "#000000", "x"}, "--border-color", " is for the e-mail snippet "},
        {{"--round", "all", "x"}, "--round", " is for the e-mail snippet "},
        {{"--preview", "look", "x"}, "--preview", " is for the e-mail snippet "},
    };
    for (const auto& [arguments, option, problem] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        TestFolder folder;
        const Outcome run = RunMake(folder.path(), arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with(std::string("orbelle-make: ") + option + problem)) << run.err;
        EXPECT_EQ(FilesIn(folder.path()), 0u);
    }
}

// The preview is written last: as the snippet by another spelling or a link
// (one to a file not written yet too), or as one of the tiles beside it, it
// would replace that file, so it is refused before anything is written.
TEST(OrbelleMake, APreviewThatIsTheSnippetOrATileByAnyNameIsRefusedBeforeAnythingIsWritten) {
    const std::string page = "--preview takes a file other than PAGE, not ";
    const std::string tiles = "--preview takes a file other than the tiles, not ";
    struct Case {
        std::string inside;  // the folder the run starts in, under the test's
        std::vector<std::string> arguments;
        std::string problem;
    };
    const Case cases[] = {
        {"work/", {"--preview", "B/./s.html", "B/s.html"}, page + "\"B/./s.html\""},
        {"work/B/", {"--preview", "../B/s.html", "s.html"}, page + "\"../B/s.html\""},
        {"work/B/", {"--preview", "look.html", "s.html"}, page + "\"look.html\""},
        {"work/B/", {"--preview", "s.html", "look.html"}, page + "\"s.html\""},
        {"work/", {"--preview", "L/s.html", "B/s.html"}, page + "\"L/s.html\""},
        {"work/", {"--preview", "B/box-16-0000ff-top-left.png", "B/s.html"}, tiles + "\"B/box-16-0000ff-top-left.png\""},
        {"work/B/", {"--preview", "tile.png", "s.html"}, tiles + "\"tile.png\""},
        {"work/", {"--preview", "L/box-16-0000ff-bottom-right.png", "B/s"},
         tiles + "\"L/box-16-0000ff-bottom-right.png\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        TestFolder folder;
        std::filesystem::create_directories(folder / "work/B");
        std::filesystem::create_directory_symlink("B", folder / "work/L");
        // Links to files that the run would write.
        std::filesystem::create_symlink("s.html", folder / "work/B/look.html");
        std::filesystem::create_symlink("box-16-0000ff-top-left.png", folder / "work/B/tile.png");
        const std::vector<std::string> before = Contents(folder.path());
        std::vector<std::string> arguments{"--size", "16", "--snippet", "https://example.com/m/"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());

        const Outcome run = RunMake(folder / c.inside, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "orbelle-make: " + c.problem + " (see orbelle-make --help)\n");
        EXPECT_EQ(Contents(folder.path()), before);
    }
}

// A snippet's tiles are its box's rounded corners, PNG unless JPEG is asked
// for, named for what they show.
TEST(OrbelleMake, WritesTheBoxsCornerTilesAndAnEmailSnippetInThePagesPlace) {
    // tiles lists the files in the order they must be printed, and pixels is the edge of each: the
    // size times the density, so 30 times 2 gives 60 in the first case.
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> tiles;
        int pixels;
    };
    // The names carry what changes the picture: size, corner colour, and density or border where
    // given. The JPEG names also hold the background, on-ffffff, since JPEG has no transparency
    // and the corner must be painted on a colour. --round names bottom-right first, yet top-left
    // is expected first: the output does not follow the order of the list.
    const Case cases[] = {
        {{"--size", "30", "--density", "2"},
         {"box-30-c03060-2x-top-left.png", "box-30-c03060-2x-top-right.png", "box-30-c03060-2x-bottom-left.png",
          "box-30-c03060-2x-bottom-right.png"},
         60},
        {{"--size", "12", "--format", "jpeg", "--border", "2", "--border-color", "#102030", "--round",
          "bottom-right,top-left", "--width", "320", "--snippet-style", "images"},
         {"box-12-c03060-on-ffffff-border-2-102030-top-left.jpg",
          "box-12-c03060-on-ffffff-border-2-102030-bottom-right.jpg"},
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles.front());
        TestFolder folder;
        std::filesystem::create_directory(folder / "site");
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--corner", "#C03060", "--snippet", "https://example.com/m/", "site/box"});
        const Outcome run = RunMake(folder.path(), arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        std::string expected;
        for (const std::string& tile : c.tiles) {
            expected += "site/" + tile + "\n";
            const Bytes file = ReadWholeFile(folder / "site/" + tile);
            // The ending picks the decoder, so a file whose content does not match its ending
            // fails here.
            const int width = tile.ends_with(".png") ? ReadPng(file).width : DecodeJpeg(file).width;
            EXPECT_EQ(width, c.pixels) << tile;
        }
        EXPECT_EQ(run.out, expected + "site/box.html\n");
        // The one more is box.html: five files for four corners, three for two.
        EXPECT_EQ(FilesIn(folder / "site"), c.tiles.size() + 1);
        const std::string snippet = ReadText(folder / "site/box.html");
        EXPECT_NE(snippet.find("#C03060"), std::string::npos);
        // A snippet is a fragment to be put inside a mail, so it must not bring an html element of
        // its own.
        EXPECT_EQ(snippet.find("<html"), std::string::npos);
    }
}

TEST(OrbelleMake, AnyOtherSizeGetsAPageOfItsOwnWithTheBackgroundOnTheBody) {
    TestFolder folder;
    const Outcome run = RunMake(folder.path(), {"--size", "16", "--background", "#102030", "page"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string page = ReadText(folder / "page.html");
    // Here the colour stands without quotes, unlike in the pages for large and small, so the text
    // searched for must keep that form.
    EXPECT_NE(page.find("<body bgcolor=#102030>"), std::string::npos);
    EXPECT_NE(page.find("src=\"corner1.jpg\" width=\"16\" height=\"16\""), std::string::npos);
    EXPECT_EQ(DecodeJpeg(ReadWholeFile(folder / "side4.jpg")).width, 16);
}

// --help, -h and --version answer on standard output and do nothing else,
// whatever follows them.
TEST(OrbelleMake, HelpAndVersionExitCleanly) {
    const std::string version = std::string("orbelle-make ") + kVersion +
                                "\n"
                                "Copyright (C) 2026 The Orbelle developers\n"
                                "License: MIT <https://opensource.org/licenses/MIT>\n"
                                "This is free software: you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";
    // An answer is given even beside a bad value: red for --corner is otherwise refused with
    // status 2. Where --version and --help both appear, the first one wins.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--help"}, "help"},
        {{"-h"}, "help"},
        {{"--help", "page.html"}, "help"},
        {{"--size", "small", "-h", "page"}, "help"},
        {{"--version"}, "version"},
        {{"--version", "page.html"}, "version"},
        {{"--corner=red", "--version", "--help"}, "version"},
    };
    for (const auto& [arguments, answer] : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        TestFolder folder;
        const Outcome run = RunMake(folder.path(), arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // Made a std::string because comparing two char pointers would compare addresses, not
        // letters.
        if (std::string(answer) == "help") {
            EXPECT_TRUE(run.out.starts_with("Usage: orbelle-make")) << run.out;
            EXPECT_NE(run.out.find("\n  -h, --help "), std::string::npos) << run.out;
            EXPECT_NE(run.out.find("\n  --version "), std::string::npos) << run.out;
            for (const char* option : {"--size large|small|N", "--format jpeg|png", "--snippet BASE_URL", "--width PX",
                                       "--snippet-style hybrid|images", "--border PX", "--border-colour COLOUR",
                                       "--border-color COLOUR", "--round LIST", "--preview FILE"}) {
                EXPECT_NE(run.out.find(option), std::string::npos) << option;
            }
        } else {
            EXPECT_EQ(run.out, version);
        }
        EXPECT_EQ(FilesIn(folder.path()), 0u);
    }
}

TEST(OrbelleMake, AFailureIsReportedAsTheErrorBoxWouldAfterTheProgramsNameAndEarlierFilesStay) {
    TestFolder folder;
    // The folder blocks the sixth tile. Each path is printed once its tile is done, so five are
    // already listed when the run fails, and the page, which comes last, is not there.
    std::filesystem::create_directory(folder / "side2.jpg");
    const Outcome run = RunMake(folder.path(), {"Table.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "corner1.jpg\ncorner2.jpg\ncorner3.jpg\ncorner4.jpg\nside1.jpg\n");
    EXPECT_EQ(run.err, "orbelle-make: Cannot create file \"" + folder / "side2.jpg" + "\". Is a directory.\n");
    EXPECT_TRUE(Exists(folder / "side1.jpg"));
    EXPECT_FALSE(Exists(folder / "Table.html"));
}

// A page that is one of the tiles under another name, through a symbolic link
// to a tile written before or not yet, would replace that tile.
TEST(OrbelleMake, APageThatIsATileThroughALinkIsNotWritten) {
    const std::pair<const char*, void (*)(const std::string&)> links[] = {
        {"symbolic link to a tile", [](const std::string& folder) {
             std::filesystem::copy_file(folder + "old/corner1.jpg", folder + "corner1.jpg");
             std::filesystem::create_symlink("corner1.jpg", folder + "page.html");
         }},
        {"symbolic link to a tile not yet written",
         [](const std::string& folder) {
             // The target does not exist yet, so the link leads nowhere until the run itself
             // writes the first tile.
             std::filesystem::create_symlink("corner1.jpg", folder + "page.html");
         }},
    };
    for (const auto& [name, link] : links) {
        SCOPED_TRACE(name);
        TestFolder folder;
        std::filesystem::create_directory(folder / "old");
        // A first run in a folder apart supplies a real tile to copy, without leaving tiles beside
        // the page under test.
        ASSERT_EQ(RunMake(folder / "old/", {"page.html"}).status, 0);
        link(folder.path());
        const Outcome run = RunMake(folder.path(), {"page.html"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "orbelle-make: Cannot create file \"" + folder / "page.html" +
                               "\". It is one of the tiles.\n");
        // That corner1.jpg still decodes shows that the page was not written through the link. In
        // the second case the tile came from this very run, so the refusal leaves it in place.
        const RgbImage tile = DecodeJpeg(ReadWholeFile(folder / "corner1.jpg"));
        EXPECT_EQ(tile.width, 41);
    }
}

// A hard link shares a file, not a name: each tile is put in place as a new
// file, so a page linked to an old tile becomes a file of its own.
TEST(OrbelleMake, APageHardLinkedToATileIsWrittenAsAFileOfItsOwn) {
    TestFolder folder;
    ASSERT_EQ(RunMake(folder.path(), {"page.html"}).status, 0);
    // A hard link cannot be made under a name in use, so the first page is removed; once linked,
    // page.html and corner1.jpg are two names of one file.
    std::filesystem::remove(folder / "page.html");
    std::filesystem::create_hard_link(folder / "corner1.jpg", folder / "page.html");
    const Outcome run = RunMake(folder.path(), {"page.html"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(DecodeJpeg(ReadWholeFile(folder / "corner1.jpg")).width, 41);
    EXPECT_NE(ReadText(folder / "page.html").find("<html>"), std::string::npos);
}

// The write end of a pipe whose read end is closed, as "| true" leaves it
// once true has ended, at a descriptor the shell can name (one digit).
class PipeWithoutReader {
public:
    PipeWithoutReader() {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) return;
        ::close(ends[0]);
        writeEnd_ = ::fcntl(ends[1], F_DUPFD, 3);
        ::close(ends[1]);
    }
    ~PipeWithoutReader() { ::close(writeEnd_); }
    PipeWithoutReader(const PipeWithoutReader&) = delete;
    PipeWithoutReader& operator=(const PipeWithoutReader&) = delete;

    int descriptor() const { return writeEnd_; }

private:
    int writeEnd_ = -1;
};

// A script reading the list of paths must not take a list cut short for a
// whole one: with standard output full or its reader gone, the run fails
// with the system's reason though the files stay.
TEST(OrbelleMake, OutputThatCannotBeWrittenFailsTheRun) {
    const PipeWithoutReader pipe;
    ASSERT_GE(pipe.descriptor(), 3);
    ASSERT_LE(pipe.descriptor(), 9) << "the shell names descriptors of one digit only";
    const std::pair<std::string, const char*> outputs[] = {
        {">/dev/full", "No space left on device"},
        {">&" + std::to_string(pipe.descriptor()), "Broken pipe"},
    };
    for (const auto& [output, reason] : outputs) {
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{"Table.html"}, std::vector<std::string>{"--help"},
              std::vector<std::string>{"--version"}}) {
            SCOPED_TRACE(output + " " + arguments.front());
            TestFolder folder;
            const Outcome run = RunMake(folder.path(), arguments, output);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, std::string("orbelle-make: cannot write standard output: ") + reason + "\n");
            EXPECT_EQ(Exists(folder / "Table.html"), arguments.front() == "Table.html");
        }
    }
}

// A named pipe whose reader leaves as soon as the run has opened it. The
// pipe is kept full meanwhile, so that the run's write, before the reader
// has left or after, meets no reader.
class ReaderThatLeaves {
public:
    explicit ReaderThatLeaves(const std::string& path) : path_(path) {
        if (::mkfifo(path.c_str(), 0644) != 0) return;
        reader_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        const std::string block(4096, 'x');
        while (::write(reader_, block.data(), block.size()) > 0) {
        }
        opens_ = ::inotify_init1(IN_CLOEXEC);
        ::inotify_add_watch(opens_, path.c_str(), IN_OPEN);
        leaver_ = std::thread([this] {
            alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
            (void)::read(opens_, event, sizeof event);
            ::close(reader_);
        });
    }
    ~ReaderThatLeaves() {
        // An open of our own lets the reader go where the run never opened the pipe.
        ::close(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        leaver_.join();
        ::close(opens_);
    }
    ReaderThatLeaves(const ReaderThatLeaves&) = delete;
    ReaderThatLeaves& operator=(const ReaderThatLeaves&) = delete;

    bool ready() const { return reader_ >= 0 && opens_ >= 0 && leaver_.joinable(); }

private:
    std::string path_;
    int reader_ = -1;
    int opens_ = -1;
    std::thread leaver_;
};

// A write to a named pipe whose reader has gone fails as any other write
// does, naming the pipe, rather than ending the program without a word.
TEST(OrbelleMake, ANamedPipeWhoseReaderLeftFailsTheRunNamingIt) {
    TestFolder folder;
    const ReaderThatLeaves reader(folder / "side2.jpg");
    ASSERT_TRUE(reader.ready());
    const Deadline deadline("a run writing into a named pipe whose reader left");
    const Outcome run = RunMake(folder.path(), {"Table.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "corner1.jpg\ncorner2.jpg\ncorner3.jpg\ncorner4.jpg\nside1.jpg\n");
    EXPECT_EQ(run.err, "orbelle-make: cannot write " + folder / "side2.jpg" + ": Broken pipe\n");
    EXPECT_FALSE(Exists(folder / "Table.html"));
}

}  // namespace
}  // namespace orbelle::test
