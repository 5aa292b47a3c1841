// Stops a run at every step of every file it writes (by a failure, by
// SIGKILL, by a full disk) in a folder of good files from an earlier run, and
// checks that every tile and page name then holds the old file or the new
// one, complete, and that nothing else is left for long.
#include "CreateCorners.h"
#include "PageText.h"
#include "OrbelleError.h"
#include "TestSupport.h"
#include "UnfinishedFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <filesystem>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbelle::test {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg", "side1.jpg",
                              "side2.jpg",   "side3.jpg",   "side4.jpg",   "Table.html"};
const Settings kOld{.background = MakeColour(0x10, 0x20, 0x30), .corner = MakeColour(0xC0, 0x30, 0x60)};
const Settings kNew{.background = kWhite, .corner = MakeColour(0x33, 0x66, 0x99)};  // "#336699"

using Contents = std::map<std::string, std::string>;  // by name, every file of the folder

Contents ContentsOf(const std::string& folder) {
    Contents contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        contents[entry.path().filename().string()] = ReadText(entry.path().string());
    }
    return contents;
}

// The files of a whole run with the settings into a folder of its own.
Contents FilesOfARun(const Settings& settings) {
    TestFolder folder;
    CreateCorners(folder / "Table.html", settings);
    return ContentsOf(folder.path());
}

// Every name holds the old or the new file whole; the files named first hold
// the new one up to the stop. Returns how many are new; unfinished files are
// counted apart.
int CheckOldOrNew(const Contents& left, const Contents& old, const Contents& made, int* unfinished) {
    int newFiles = 0;
    *unfinished = 0;
    for (const auto& [name, content] : left) {
        if (name.starts_with(kUnfinishedPrefix)) {
            ++*unfinished;
            continue;
        }
        EXPECT_TRUE(old.contains(name)) << "stray file " << name;
        if (!old.contains(name)) continue;
        const bool isNew = content == made.at(name);
        EXPECT_TRUE(isNew || content == old.at(name)) << name << " is neither the old file nor the new";
        newFiles += isNew ? 1 : 0;
    }
    EXPECT_EQ(left.size() - std::size_t(*unfinished), old.size());
    // In the order of writing: new files first, then old ones.
    for (int i = 0; i < 9; ++i) {
        const std::string& name = kNames[i];
        if (left.contains(name)) {
            EXPECT_EQ(left.at(name) == made.at(name), i < newFiles) << name;
        }
    }
    return newFiles;
}

struct Stop {
    int file;  // 0 to 8, in the order of writing
    FileStep step;
};

// Calls stop once, after the step of the given file: the file-th write's step.
void StopAt(const Stop& at, const std::function<void()>& stop) {
    SetFileStepObserver([=, written = 0](FileStep step, const std::filesystem::path&) mutable {
        if (step == FileStep::Read) return;
        if (written == at.file && step == at.step) stop();
        if (step == FileStep::PutInPlace) ++written;
    });
}

constexpr FileStep kWriteSteps[] = {FileStep::Created, FileStep::Written, FileStep::PutInPlace};

TEST(FaultMatrix, AFailureAtAnyStepOfAnyFileLeavesOldOrNewFilesAndNoOther) {
    const Contents old = FilesOfARun(kOld), made = FilesOfARun(kNew);
    ASSERT_EQ(old.size(), 9u);
    for (int file = 0; file < 9; ++file) {
        for (const FileStep step : kWriteSteps) {
            SCOPED_TRACE(std::string(kNames[file]) + " after step " + std::to_string(int(step)));
            TestFolder folder;
            CreateCorners(folder / "Table.html", kOld);
            StopAt({file, step}, [] { throw OrbelleError("stopped"); });
            const std::string message = MessageOf([&] { CreateCorners(folder / "Table.html", kNew); });
            SetFileStepObserver({});
            EXPECT_EQ(message, "stopped");
            int unfinished = 0;
            const int newFiles = CheckOldOrNew(ContentsOf(folder.path()), old, made, &unfinished);
            EXPECT_EQ(newFiles, step == FileStep::PutInPlace ? file + 1 : file);
            EXPECT_EQ(unfinished, 0);
        }
    }
}

// The process killed at each step: its unfinished file is all it leaves
// beyond old and new files, and the next run removes that and completes.
TEST(FaultMatrix, ARunKilledAtAnyStepLeavesOldOrNewFilesAndTheNextRunTidiesUp) {
    const Contents old = FilesOfARun(kOld), made = FilesOfARun(kNew);
    for (int file = 0; file < 9; ++file) {
        for (const FileStep step : kWriteSteps) {
            SCOPED_TRACE(std::string(kNames[file]) + " after step " + std::to_string(int(step)));
            TestFolder folder;
            CreateCorners(folder / "Table.html", kOld);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                StopAt({file, step}, [] { ::raise(SIGKILL); });
                CreateCorners(folder / "Table.html", kNew);
                ::_exit(0);  // never reached
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            int unfinished = 0;
            const int newFiles = CheckOldOrNew(ContentsOf(folder.path()), old, made, &unfinished);
            EXPECT_EQ(newFiles, step == FileStep::PutInPlace ? file + 1 : file);
            EXPECT_EQ(unfinished, step == FileStep::PutInPlace ? 0 : 1);

            CreateCorners(folder / "Table.html", kNew);
            EXPECT_EQ(ContentsOf(folder.path()), made);
        }
    }
}

// orbelle-make killed at moments spread over its run, each time in a folder
// of good files.
TEST(FaultMatrix, OrbelleMakeKilledWhileWritingLeavesOldOrNewFiles) {
    const Contents old = FilesOfARun(kOld), made = FilesOfARun(kNew);
    for (int delay = 0; delay < 40; ++delay) {
        TestFolder folder;
        CreateCorners(folder / "Table.html", kOld);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const std::string page = folder / "Table.html";
            ::dup2(::open("/dev/null", O_WRONLY), STDOUT_FILENO);  // the paths it prints
            ::execl(ORBELLE_MAKE, ORBELLE_MAKE, "--corner", "#336699", page.c_str(), nullptr);
            ::_exit(127);
        }
        ::usleep(useconds_t(delay * 250));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        int unfinished = 0;
        CheckOldOrNew(ContentsOf(folder.path()), old, made, &unfinished);
        EXPECT_LE(unfinished, 1);
        CreateCorners(folder / "Table.html", kNew);
        EXPECT_EQ(ContentsOf(folder.path()), made);
    }
}

// A write stopped half way by a limit on file sizes leaves the page it would
// have replaced.
TEST(FaultMatrix, AFileTooLargeToWriteLeavesTheOldOne) {
    TestFolder folder;
    const std::string page = folder / "Table.html";
    WriteText(page, "old page");
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    small.rlim_cur = 1000;  // the page is 1,621 bytes
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string detail;
    try {
        WriteTextFile(page, PageText(Settings{}));
    } catch (const OrbelleError& error) {
        detail = error.Detail();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(detail, "cannot write " + page + ": File too large");
    EXPECT_EQ(ContentsOf(folder.path()), (Contents{{"Table.html", "old page"}}));
}

// /dev/full in a tile's place or the page's: the error names it and its
// reason, and every other file is as the run left it.
TEST(FaultMatrix, AFullDeviceInAFilesPlaceFailsTheRunAndLeavesTheOthers) {
    const Contents old = FilesOfARun(kOld), made = FilesOfARun(kNew);
    for (const char* name : {"corner3.jpg", "Table.html"}) {
        SCOPED_TRACE(name);
        TestFolder folder;
        CreateCorners(folder / "Table.html", kOld);
        fs::remove(folder / name);
        fs::create_symlink("/dev/full", folder / name);
        std::string message, detail;
        try {
            CreateCorners(folder / "Table.html", kNew);
        } catch (const OrbelleError& error) {
            message = error.what();
            detail = error.Detail();
        }
        EXPECT_EQ(message, "Stream write error");
        EXPECT_EQ(detail, "cannot write /dev/full: No space left on device");
        EXPECT_TRUE(fs::is_symlink(folder / name));
        for (const char* other : kNames) {
            if (std::string(other) == name) break;
            EXPECT_EQ(ReadText(folder / other), made.at(other)) << other;
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 9);
    }
}

// A small file system of its own, mounted for the test and removed after it.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const std::string& where) : where_(where) {
        mounted_ = ::mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) ::umount2(where_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }

private:
    std::string where_;
    bool mounted_ = false;
};

// A disk that fills up: a good set on a 64 KiB tmpfs, the rest of it then
// filled, and orbelle-make run as a user would. It exits 1 naming the file
// and the reason, and every file is as it was, with nothing beside it.
TEST(FaultMatrix, AFullDiskFailsTheRunAndKeepsTheOldFiles) {
    TestFolder scratch;
    const std::string disk = scratch / "disk";
    fs::create_directory(disk);
    const SmallTmpfs tmpfs(disk);
    if (!tmpfs.mounted()) GTEST_SKIP() << "mounting a tmpfs was refused: " << std::strerror(errno);
    CreateCorners(disk + "/Table.html", kOld);
    const Contents old = ContentsOf(disk);
    {
        // Filled a page at a time, until the disk refuses any more.
        FILE* filler = std::fopen((disk + "/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string page(4096, 'x');
        while (std::fwrite(page.data(), 1, page.size(), filler) == page.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    Contents before = ContentsOf(disk);
    const std::string command = std::string("'" ORBELLE_MAKE "' --corner '#336699' '") + disk +
                                "/Table.html' >/dev/null 2>'" + scratch / "err" + "'";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(ReadText(scratch / "err"),
              "orbelle-make: cannot write " + disk + "/corner1.jpg: No space left on device\n");
    EXPECT_EQ(ContentsOf(disk), before);
    before.erase("filler");
    EXPECT_EQ(before, old);
}

}  // namespace
}  // namespace orbelle::test
