// Stops a run at every step of every file it writes (by a failure, by
// SIGKILL, by each system call failing as a real file system fails it, by a
// full disk) in a folder of good files from an earlier run, and checks that
// every tile and page name then holds the old file or the new one, complete,
// and that nothing else is left for long.
#include "CreateCorners.h"
#include "Descriptor.h"
#include "FailingCalls.h"
#include "FileError.h"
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
#include <optional>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orbelle::test {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg", "side1.jpg",
                              "side2.jpg",   "side3.jpg",   "side4.jpg",   "Table.html"};
const Settings kOld{.background = MakeColour(0x10, 0x20, 0x30), .boxColour = MakeColour(0xC0, 0x30, 0x60)};
const Settings kNew{.background = kWhite, .boxColour = MakeColour(0x33, 0x66, 0x99)};  // "#336699"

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

// What a run said on failure, as orbelle-make prints it, or "(no error)".
std::string CommandLineMessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const OrbelleError& error) {
        return CommandLineText(error);
    }
    return "(no error)";
}

// What a failing call may do to the run.
enum class Outcome {
    Fails,     // each time it strikes, the run fails with its cause
    Succeeds,  // the run goes on and every file is new
    Either,    // some of its calls are only tried (the sweep, a folder's close)
};

struct CallFault {
    const char* name;
    Failure failure;
    Outcome outcome;
    std::string why;  // the cause the message gives; the errno's words by default
};

// Something other than a file takes the name just before it is given.
void FolderAppears(int folder, const char* name) {
    ASSERT_EQ(::unlinkat(folder, name, 0), 0);
    ASSERT_EQ(::mkdirat(folder, name, 0755), 0);
    const int inside = ::openat(folder, (std::string(name) + "/inside").c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_GE(inside, 0);
    if (inside >= 0) ::close(inside);
}
void PipeAppears(int folder, const char* name) {
    ASSERT_EQ(::unlinkat(folder, name, 0), 0);
    ASSERT_EQ(::mkfifoat(folder, name, 0644), 0);
}

// Another program removes the file at the name, or puts a file of its own
// there, after the run has looked at it.
void FileVanishes(int folder, const char* name) { ASSERT_EQ(::unlinkat(folder, name, 0), 0); }
void FileAppears(int folder, const char* name) {
    ASSERT_EQ(::unlinkat(folder, name, 0), 0);
    const Descriptor file(::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    ASSERT_GE(file.get(), 0);
    EXPECT_EQ(::write(file.get(), "another's", 9), 9);
}

// Failures name the row, not a dump of its bytes.
void PrintTo(const CallFault& fault, std::ostream* out) { *out << fault.name; }

Failure FailsWith(Call call, int error) {
    Failure failure;
    failure.call = call;
    failure.error = error;
    return failure;
}
Failure Throughout(Failure failure) {
    failure.fromThenOn = true;
    return failure;
}
Failure WithoutRenameat2(Failure failure) {
    failure.withoutRenameat2 = true;
    return failure;
}
Failure Before(Call call, void (*change)(int folder, const char* name)) {
    Failure failure;
    failure.call = call;
    failure.before = change;
    return failure;
}

const CallFault kCallFaults[] = {
    {"OpenNoSpace", FailsWith(Call::Openat, ENOSPC), Outcome::Either, ""},
    {"OpenIoError", FailsWith(Call::Openat, EIO), Outcome::Either, ""},
    {"LockNotAvailable", FailsWith(Call::Flock, ENOLCK), Outcome::Succeeds, ""},
    {"LockNotSupported", FailsWith(Call::Flock, EOPNOTSUPP), Outcome::Succeeds, ""},
    {"LockInvalid", FailsWith(Call::Flock, EINVAL), Outcome::Succeeds, ""},
    {"LockNeedsWriting", FailsWith(Call::Flock, EBADF), Outcome::Succeeds, ""},
    {"WriteNoSpace", FailsWith(Call::Write, ENOSPC), Outcome::Fails, ""},
    {"WriteIoError", FailsWith(Call::Write, EIO), Outcome::Fails, ""},
    {"CloseIoError", FailsWith(Call::Close, EIO), Outcome::Either, ""},
    {"CloseNoSpace", FailsWith(Call::Close, ENOSPC), Outcome::Either, ""},
    {"ExchangeIoError", FailsWith(Call::Renameat2, EIO), Outcome::Fails, ""},
    {"ExchangeCrossDevice", FailsWith(Call::Renameat2, EXDEV), Outcome::Fails, ""},
    {"WithoutRenameat2", Throughout(FailsWith(Call::Renameat2, EINVAL)), Outcome::Succeeds, ""},
    {"WithoutRenameat2RenameIoError", WithoutRenameat2(FailsWith(Call::Renameat, EIO)), Outcome::Fails, ""},
    {"UnlinkIoError", FailsWith(Call::Unlinkat, EIO), Outcome::Succeeds, ""},
    {"LookIoError", FailsWith(Call::Fstatat, EIO), Outcome::Either, ""},
    {"FolderAppears", Before(Call::Renameat2, FolderAppears), Outcome::Fails, "Is a directory"},
    {"PipeAppears", Before(Call::Renameat2, PipeAppears), Outcome::Fails, "It is not a regular file"},
    {"FileVanishes", Before(Call::Renameat2, FileVanishes), Outcome::Succeeds, ""},
    {"FileAppears", Before(Call::Renameat2, FileAppears), Outcome::Succeeds, ""},
    {"WithoutRenameat2FolderAppears", WithoutRenameat2(Before(Call::Renameat, FolderAppears)), Outcome::Fails,
     "Is a directory"},
};

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// Each call of the write path fails in turn, its first, second, ... call in
// a run of its own, until a run makes no more: every name then holds its old
// file or its new one, whole, a replaced file keeps its mode, no unfinished
// file is left, and a failure names the file that kept its old content and
// the true cause.
class FileCallFaults : public testing::TestWithParam<CallFault> {};

TEST_P(FileCallFaults, LeaveOldOrNewFilesAndNameTheFileAndTheCause) {
    const CallFault& fault = GetParam();
    const Contents old = FilesOfARun(kOld), made = FilesOfARun(kNew);
    const std::string why = fault.why.empty() ? Reason(fault.failure.error) : fault.why;
    int failures = 0;
    for (int at = 1;; ++at) {
        SCOPED_TRACE("call " + std::to_string(at));
        ASSERT_LT(at, 100) << "runs without end";
        TestFolder folder;
        CreateCorners(folder / "Table.html", kOld);
        ASSERT_EQ(::chmod((folder / "corner1.jpg").c_str(), 0600), 0);
        Failure failure = fault.failure;
        failure.at = at;
        Arm(failure);
        const std::string message = CommandLineMessageOf([&] { CreateCorners(folder / "Table.html", kNew); });
        if (!Disarm()) {
            EXPECT_EQ(message, "(no error)");
            break;
        }
        // A folder or pipe that took a name stays as it was made, and counts
        // as what stood there before.
        Contents left;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file()) {
                left[name] = ReadText(entry.path().string());
                continue;
            }
            EXPECT_TRUE(entry.is_directory() || entry.is_fifo()) << name;
            if (entry.is_directory()) {
                EXPECT_EQ(ReadText(entry.path().string() + "/inside"), "") << name;
            }
            left[name] = old.at(name);
        }
        int unfinished = 0;
        const int newFiles = CheckOldOrNew(left, old, made, &unfinished);
        if (fs::is_regular_file(folder / "corner1.jpg")) {
            EXPECT_EQ(ModeOf(folder / "corner1.jpg"), 0600u);
        }
        if (message == "(no error)") {
            EXPECT_NE(fault.outcome, Outcome::Fails) << "a failure passed for success";
            EXPECT_EQ(newFiles, 9);
            // Only a failing unlinkat leaves one, which the next run removes.
            EXPECT_LE(unfinished, fault.failure.call == Call::Unlinkat ? 1 : 0);
            CreateCorners(folder / "Table.html", kNew);
            EXPECT_EQ(ContentsOf(folder.path()), made);
            continue;
        }
        ++failures;
        EXPECT_NE(fault.outcome, Outcome::Succeeds) << message;
        EXPECT_EQ(unfinished, 0);
        // The file named is the first that kept its old content; or, before
        // any tile, the page, whose folder failed.
        const auto names = [&](const std::string& file) {
            std::string created = "Cannot create file \"", written = "cannot write ";
            created.append(folder / file).append("\". ").append(why).append(".");
            written.append(folder / file).append(": ").append(why);
            return message == created || message == written;
        };
        EXPECT_TRUE(names(newFiles < 9 ? kNames[newFiles] : "Table.html") || (newFiles == 0 && names("Table.html")))
            << message;
    }
    if (fault.outcome != Outcome::Succeeds) {
        EXPECT_GT(failures, 0) << "the fault never failed a run";
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, FileCallFaults, testing::ValuesIn(kCallFaults),
                         [](const testing::TestParamInfo<CallFault>& info) { return info.param.name; });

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
        WriteText(page, PageText(Settings{}));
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

// A page guarded by an ACL, or with an attribute of its own, that the new
// file cannot be given (a file system out of room for it, one that does not
// take it): the run stops at the page, which stays as it was, and says why.
TEST(FaultMatrix, WhatGuardedAFileThatCannotBeCarriedOverKeepsTheOldFile) {
    struct Guard {
        const char* command;  // run in the folder, on the page
        const char* what;
    };
    const Guard guards[] = {
        {"setfacl -m u:nobody:rw Table.html", "Its access control list"},
        {"setfattr -n user.note -v kept Table.html", "Its extended attribute \"user.note\""},
    };
    for (const Guard& guard : guards) {
        for (const int error : {ENOSPC, EOPNOTSUPP}) {
            SCOPED_TRACE(std::string(guard.command) + ": " + std::strerror(error));
            TestFolder folder;
            CreateCorners(folder / "Table.html", kOld);
            const std::string command = "cd '" + folder.path() + "' && " + guard.command;
            if (std::system(command.c_str()) != 0) GTEST_SKIP() << "could not run: " << command;
            const Contents before = ContentsOf(folder.path());
            Arm(FailsWith(Call::Fsetxattr, error));
            const std::string message = CommandLineMessageOf([&] { CreateCorners(folder / "Table.html", kNew); });
            EXPECT_TRUE(Disarm());
            EXPECT_EQ(message, "Cannot create file \"" + folder / "Table.html" + "\". " + guard.what +
                                   " cannot be carried over to the new file: " + Reason(error) + ".");
            EXPECT_EQ(ReadText(folder / "Table.html"), before.at("Table.html"));
            EXPECT_EQ(ContentsOf(folder.path()).size(), before.size()) << "a file was left beside the page";
        }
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
