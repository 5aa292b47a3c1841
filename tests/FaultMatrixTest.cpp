// Makes each step of writing a tile or a page fail in turn, by changing the
// world between two steps, and checks what the user is told and what is
// left on disk.
#include "Bitmap32.h"
#include "JpegCodec.h"
#include "LinearShrink.h"
#include "MakeTiles.h"
#include "OrbelleError.h"
#include "TestSupport.h"
#include "WritePage.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include <sys/resource.h>

namespace orbelle::test {
namespace {

namespace fs = std::filesystem;

// Something done to a file (and its folder) between two steps.
struct Fault {
    const char* name;
    void (*apply)(const std::string& path);
    const char* readFails;   // the reason that a following read gives
    const char* writeFails;  // the reason that a following write gives; "" when it succeeds
};

std::string Folder(const std::string& path) { return fs::path(path).parent_path().string(); }

const Fault kFaults[] = {
    {"vanished", [](const std::string& p) { fs::remove(p); }, "No such file or directory", ""},
    {"directory in the way",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
     },
     "Is a directory", "Is a directory"},
    {"folder removed", [](const std::string& p) { fs::remove_all(Folder(p)); },
     "No such file or directory", "No such file or directory"},
    {"folder replaced by a file",
     [](const std::string& p) {
         fs::remove_all(Folder(p));
         WriteText(Folder(p), "x");
     },
     "Not a directory", "Not a directory"},
    {"device in the way",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink("/dev/full", p);
     },
     "Invalid argument", "(Stream write error)"},
};

// Applies the fault once, right after the given step on the given path.
class FaultAfterStep {
public:
    FaultAfterStep(const std::string& path, int step, const Fault& fault) {
        SetFileStepObserver([=, seen = 0](FileStep, const std::string& done) mutable {
            if (done == path && ++seen == step) fault.apply(path);
        });
    }
    ~FaultAfterStep() { SetFileStepObserver({}); }
};

std::string Expected(const char* verb, const std::string& path, const char* reason) {
    if (reason[0] == '(') return std::string(reason + 1, reason + std::strlen(reason) - 1);
    return std::string("Cannot ") + verb + " file \"" + path + "\". " + reason;
}

bool IsTile(const std::string& path, int n) {
    try {
        const RgbImage tile = DecodeJpeg(ReadWholeFile(path));
        return tile.width == n && tile.height == n;
    } catch (const OrbelleError&) {
        return false;
    }
}

// side2.jpg is written, read, written as a bitmap, read, and written as the
// final tile: steps 1 to 5. A fault after a write fails the read that
// follows; a fault after a read fails the write that follows.
TEST(FaultMatrix, TileWriter) {
    for (const Fault& fault : kFaults) {
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(std::string(fault.name) + " after step " + std::to_string(step));
            TestFolder folder;
            const std::string side2 = folder / "side2.jpg";
            WriteText(folder / "side3.jpg", "old");
            const bool nextIsRead = step % 2 == 1;
            const char* reason = nextIsRead ? fault.readFails : fault.writeFails;
            std::string message;
            {
                const FaultAfterStep injected(side2, step, fault);
                message = MessageOf([&] { MakeTiles(folder.path(), Settings{}); });
            }
            if (reason[0] == '\0') {
                // The file is simply created again: the set completes.
                EXPECT_EQ(message, "(no error)");
                EXPECT_TRUE(IsTile(side2, 41));
                EXPECT_TRUE(IsTile(folder / "side4.jpg", 41));
                continue;
            }
            EXPECT_EQ(message, Expected(nextIsRead ? "open" : "create", side2, reason));
            if (!fs::is_directory(folder.path())) continue;  // the fault took the folder
            for (const char* earlier : {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg", "side1.jpg"}) {
                EXPECT_TRUE(IsTile(folder / earlier, 41)) << earlier;
            }
            EXPECT_EQ(ReadText(folder / "side3.jpg"), "old");  // never reached
            EXPECT_FALSE(Exists(folder / "side4.jpg"));
        }
    }
}

// Another copy of the program sharing the folder writes its own side2.jpg
// between this one's steps: after the full-size JPEG (step 1) or after the
// bitmap (step 3), of the same size in other colours or of the other size.
// The tile must not go on from the other copy's picture.
TEST(FaultMatrix, AnotherCopyWritingTheSameTileBetweenTheSteps) {
    const Settings otherColours{.background = 0x00000000, .corner = 0x0000FF00};
    const RgbImage otherRaster = DrawTile(kTileWindows[5], otherColours);
    const RgbImage otherShrunk = LinearShrink(otherRaster, 41, 41);
    const struct {
        const char* name;
        int step;
        Bytes written;
    } cases[] = {
        {"full-size JPEG, other colours", 1, EncodeJpeg(otherRaster)},
        {"full-size JPEG, tile size", 1, EncodeJpeg(otherShrunk)},
        {"bitmap, other colours", 3, EncodeBitmap32(otherShrunk)},
        {"bitmap, the small size", 3, EncodeBitmap32(LinearShrink(otherRaster, 25, 25))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        const std::string side2 = folder / "side2.jpg";
        SetFileStepObserver([&, seen = 0](FileStep, const std::string& done) mutable {
            if (done == side2 && ++seen == c.step) WriteWholeFile(side2, c.written);
        });
        const std::string message = MessageOf([&] { MakeTiles(folder.path(), Settings{}); });
        SetFileStepObserver({});
        EXPECT_EQ(message, "File \"" + side2 +
                               "\" was changed by another program while the tile was made");
        EXPECT_TRUE(ReadWholeFile(side2) == c.written);  // the other copy's file, as it left it
        EXPECT_FALSE(Exists(folder / "side3.jpg"));
    }
}

// The page is written from the template (step 1), read back (step 2) and
// written filled.
TEST(FaultMatrix, PageWriter) {
    for (const Fault& fault : kFaults) {
        for (int step = 1; step <= 2; ++step) {
            SCOPED_TRACE(std::string(fault.name) + " after step " + std::to_string(step));
            TestFolder folder;
            const std::string page = folder / "Table.html";
            const bool nextIsRead = step == 1;
            const char* reason = nextIsRead ? fault.readFails : fault.writeFails;
            std::string message;
            {
                const FaultAfterStep injected(page, step, fault);
                message = MessageOf([&] { WritePage(page, {.size = CornerSize::Small}); });
            }
            if (reason[0] == '\0') {
                EXPECT_EQ(message, "(no error)");
                EXPECT_NE(ReadText(page).find("<title>Rounded Corners - Orbelle</title>"), std::string::npos);
                continue;
            }
            EXPECT_EQ(message, Expected(nextIsRead ? "open" : "create", page, reason));
        }
    }
}

// A write that stops half way, here at a limit on file sizes, leaves the file
// holding what was written and none of its longer old content after it.
TEST(FaultMatrix, AFileTooLargeToWriteIsLeftCutShort) {
    TestFolder folder;
    const std::string page = folder / "Table.html";
    WriteText(page, std::string(1500, '\x01'));
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1000;  // the page is 1,621 bytes
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message =
        MessageOf([&] { WritePage(page, Settings{}); });
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(message, "Stream write error");
    const std::string left = ReadText(page);
    EXPECT_EQ(left.size(), 1000U);
    EXPECT_EQ(left.substr(0, 6), "<html>");
    EXPECT_EQ(left.find('\x01'), std::string::npos);
}

}  // namespace
}  // namespace orbelle::test
