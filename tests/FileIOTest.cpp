#include "BrokenPipe.h"
#include "Deadline.h"
#include "FileIO.h"
#include "OrbelleError.h"
#include "OutputFolder.h"
#include "UnfinishedFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

namespace orbelle::test {
namespace {

TEST(FileIO, WritesAndReadsBackEveryByte) {
    TestFolder folder;
    Bytes bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7);
    WriteBytes(folder / "f", bytes);
    EXPECT_EQ(ReadWholeFile(folder / "f"), bytes);
    WriteBytes(folder / "empty", {});
    EXPECT_TRUE(ReadWholeFile(folder / "empty").empty());
}

TEST(FileIO, ReplacesALongerFileEntirely) {
    TestFolder folder;
    WriteText(folder / "f", std::string(5000, 'x'));
    WriteText(folder / "f", "short");
    EXPECT_EQ(ReadText(folder / "f"), "short");
}

// Written through a pipe, a file longer than the pipe holds reaches its
// reader whole: the writes wait for room as they would for a disk.
TEST(FileIO, WritesThroughANamedPipeToItsReader) {
    TestFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    Bytes bytes(std::size_t{256} * 1024);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 13);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Held open until the write is done, so that the reader meets no end before it.
    const int otherWriter = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(otherWriter, 0);
    ASSERT_EQ(::fcntl(reader, F_SETFL, 0), 0);  // the reader waits for bytes
    Bytes received;
    std::thread reading([&] {
        std::uint8_t chunk[4096];
        for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;) {
            received.insert(received.end(), chunk, chunk + got);
        }
    });
    const std::string message = MessageOf([&] { WriteBytes(pipe, bytes); });
    ::close(otherWriter);
    reading.join();
    ::close(reader);
    EXPECT_EQ(message, "(no error)");
    EXPECT_EQ(received.size(), bytes.size());
    EXPECT_TRUE(received == bytes);
}

struct FailureCase {
    const char* name;
    std::function<void(const TestFolder&)> prepare;
    std::string target;  // within the folder
    bool write;          // else read
    std::string expected;  // with %s for the target's full path, %f for its folder's
};

class FileIOFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FileIOFailure, ReportsTheFileAndTheReason) {
    const FailureCase& c = GetParam();
    TestFolder folder;
    c.prepare(folder);
    const std::string target = c.target.front() == '/' ? c.target : folder / c.target;
    std::string expected = c.expected;
    for (const auto& [mark, path] : {std::pair{"%s", target}, {"%f", std::filesystem::path(target).parent_path().string()}}) {
        if (auto at = expected.find(mark); at != std::string::npos) expected.replace(at, 2, path);
    }

    // An open that waits for a pipe's other end would never return.
    const Deadline guard(std::string(c.write ? "Writing" : "Reading") + " \"" + target + "\" (" + c.name +
                         ")");
    EXPECT_EQ(MessageOf([&] {
                  if (c.write) WriteText(target, "data");
                  else ReadWholeFile(target);
              }),
              expected);
}

auto Nothing = [](const TestFolder&) {};
auto FileNamedA = [](const TestFolder& folder) { WriteText(folder / "a", "x"); };
auto FolderNamedA = [](const TestFolder& folder) { std::filesystem::create_directory(folder / "a"); };
// A named pipe that nothing reads: opening it to write would wait for ever.
auto PipeNamedA = [](const TestFolder& folder) {
    ASSERT_EQ(::mkfifo((folder / "a").c_str(), 0644), 0);
};

INSTANTIATE_TEST_SUITE_P(
    Cases, FileIOFailure,
    testing::Values(
        FailureCase{"CreateInMissingFolder", Nothing, "missing/f", true,
                    "Cannot create file \"%s\". The folder \"%f\" does not exist"},
        FailureCase{"CreateTwoMissingFoldersDeep", Nothing, "missing/missing/f", true,
                    "Cannot create file \"%s\". The folder \"%f\" does not exist"},
        FailureCase{"CreateUnderAFolderPathTooLong", Nothing, [] {
                        std::string path;
                        for (int i = 0; i < 25; ++i) path += std::string(200, 'a') + "/";
                        return path + "f";
                    }(), true, "Cannot create file \"%s\". The folder's path is longer than the system allows"},
        FailureCase{"CreateUnderAFolderNameTooLong", Nothing, std::string(300, 'a') + "/f", true,
                    "Cannot create file \"%s\". The folder's path is longer than the system allows"},
        FailureCase{"CreateUnderAFile", FileNamedA, "a/f", true,
                    "Cannot create file \"%s\". \"%f\" is not a folder"},
        FailureCase{"CreateOverAFolder", FolderNamedA, "a", true,
                    "Cannot create file \"%s\". Is a directory"},
        FailureCase{"WriteToFullDevice", Nothing, "/dev/full", true, "Stream write error"},
        FailureCase{"CreateOverAPipeNothingReads", PipeNamedA, "a", true,
                    "Cannot create file \"%s\". No such device or address"},
        FailureCase{"OpenAPipe", PipeNamedA, "a", false,
                    "Cannot open file \"%s\". Invalid argument"},
        FailureCase{"OpenMissingFile", Nothing, "missing", false,
                    "Cannot open file \"%s\". No such file or directory"},
        FailureCase{"OpenUnderAFile", FileNamedA, "a/f", false,
                    "Cannot open file \"%s\". Not a directory"},
        FailureCase{"OpenAFolder", FolderNamedA, "a", false,
                    "Cannot open file \"%s\". Is a directory"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(FileIO, NamesARelativePathInFull) {
    TestFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const std::string message = MessageOf([] { WriteText("missing/../missing/f", "x"); });
    std::filesystem::current_path(previous);
    EXPECT_EQ(message, "Cannot create file \"" + folder.path() + "missing/f\". The folder \"" + folder.path() +
                           "missing\" does not exist");
}

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

// A file replaced keeps its permissions; a new one gets the usual ones.
TEST(FileIO, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
    TestFolder folder;
    // Set-group-ID and sticky bits too, which a copy of the permission bits alone drops.
    for (const mode_t mode : {0600, 0640, 0755, 0604, 02644, 01644}) {
        WriteText(folder / "f", "old");
        ASSERT_EQ(::chmod((folder / "f").c_str(), mode), 0);
        WriteText(folder / "f", "new");
        EXPECT_EQ(ReadText(folder / "f"), "new");
        EXPECT_EQ(ModeOf(folder / "f"), mode);
    }
    // A new file is made as the user's umask says of 0666, as any editor's is.
    for (const auto& [umask, mode] : {std::pair<mode_t, mode_t>{022, 0644}, {002, 0664}, {077, 0600}}) {
        const mode_t mask = ::umask(umask);
        WriteText(folder / "fresh", "x");
        ::umask(mask);
        EXPECT_EQ(ModeOf(folder / "fresh"), mode) << "umask " << std::oct << umask;
        ::unlink((folder / "fresh").c_str());
    }
    WriteText(folder / "fresh", "x");
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"f", "fresh"}));
}

// Root replacing another user's file leaves it theirs.
TEST(FileIO, AFileReplacedByRootKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file away";
    TestFolder folder;
    WriteText(folder / "page.html", "old");
    ASSERT_EQ(::chown((folder / "page.html").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod((folder / "page.html").c_str(), 0640), 0);
    WriteText(folder / "page.html", "new");
    struct stat info {};
    ASSERT_EQ(::stat((folder / "page.html").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadText(folder / "page.html"), "new");
}

// Through a symbolic link the file it names is replaced, the link kept.
TEST(FileIO, ALinkIsFollowedAndKept) {
    TestFolder folder;
    std::filesystem::create_directory(folder / "real");
    WriteText(folder / "real/page.html", "old");
    std::filesystem::create_symlink("real/page.html", folder / "link.html");
    WriteText(folder / "link.html", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.html"));
    EXPECT_EQ(ReadText(folder / "real/page.html"), "new");
    std::filesystem::create_symlink("real/made.html", folder / "dangling.html");
    WriteText(folder / "dangling.html", "made");
    EXPECT_EQ(ReadText(folder / "real/made.html"), "made");
    EXPECT_EQ(Names(folder / "real"), (std::vector<std::string>{"made.html", "page.html"}));
}

// A failing write leaves the name as it was and nothing beside it.
TEST(FileIO, AWriteThatFailsLeavesTheOldFileAndNoOther) {
    TestFolder folder;
    WriteText(folder / "f", "old");
    for (const FileStep failing : {FileStep::Created, FileStep::Written}) {
        SetFileStepObserver([&](FileStep step, const std::filesystem::path&) {
            if (step == failing) throw OrbelleError("stopped");
        });
        EXPECT_EQ(MessageOf([&] { WriteText(folder / "f", "new"); }), "stopped");
        SetFileStepObserver({});
        EXPECT_EQ(ReadText(folder / "f"), "old");
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"f"});
    }
}

// A write error names the file and the system's reason for the command
// line; the error box keeps its words.
TEST(FileIO, AWriteErrorCarriesTheFileAndTheReason) {
    try {
        WriteText("/dev/full", "x");
        ADD_FAILURE() << "no error";
    } catch (const OrbelleError& error) {
        EXPECT_STREQ(error.what(), "Stream write error");
        EXPECT_EQ(error.Detail(), "cannot write /dev/full: No space left on device");
        EXPECT_EQ(CommandLineText(error), "cannot write /dev/full: No space left on device");
    }
    EXPECT_EQ(CommandLineText(OrbelleError("Cannot create file \"/x\". Permission denied")),
              "Cannot create file \"/x\". Permission denied.");
}

// What a killed run left is removed when the folder is next held; a folder
// of such a name is never removed so.
TEST(OutputFolder, RemovesWhatKilledRunsLeftWhenHeld) {
    TestFolder folder;
    const std::string left = std::string(kUnfinishedPrefix) + "99-0";
    const std::string folderLeft = std::string(kUnfinishedPrefix) + "98-0";
    WriteText(folder / "corner1.jpg", "kept");
    WriteText(folder / left, "half a tile");
    std::filesystem::create_directory(folder / folderLeft);
    { const OutputFolder held(folder.path()); }
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{folderLeft, "corner1.jpg"}));
}

// Another process that holds the folder makes this one wait until it is
// done; the folder itself is the lock. The first process outlives its run,
// as the window outlives each of its runs, so that the second gets in only
// if the first run's end released the folder, not the end of its process.
TEST(OutputFolder, ASecondRunWaitsForTheFirst) {
    TestFolder folder;
    int ready[2], quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::close(quit[1]);
        {
            OutputFolder held(folder.path());
            (void)::write(ready[1], "x", 1);
            ::usleep(300000);
            held.WriteText("first-done", "x");
        }
        // Until the test is done with the folder, or has ended.
        char byte;
        (void)::read(quit[0], &byte, 1);
        ::_exit(0);
    }
    ::close(quit[0]);
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    {
        const Deadline guard("The second run's wait for the folder's lock, which the first run's end releases");
        const OutputFolder held(folder.path());
        EXPECT_TRUE(Exists(folder / "first-done"));
    }
    ::close(quit[1]);
    int status = 0;
    ::waitpid(first, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"first-done"});
}

// Links from folder to folder and back: each folder is held once, so the run
// never waits for itself, and each file lands where its link leads.
TEST(OutputFolder, LinksBetweenFoldersAreFollowedWithEachFolderHeldOnce) {
    TestFolder folder;
    std::filesystem::create_directories(folder / "site");
    std::filesystem::create_directories(folder / "real");
    std::filesystem::create_symlink("../real/page.html", folder / "site/page.html");
    std::filesystem::create_symlink("../site/kept.html", folder / "real/page.html");
    std::filesystem::create_symlink(folder / "real/", folder / "site/into-folder");
    OutputFolder site(folder / "site");
    site.WriteText("page.html", "page");
    site.WriteText("page.html", "again");
    EXPECT_EQ(ReadText(folder / "site/kept.html"), "again");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "site/page.html"));
    EXPECT_EQ(MessageOf([&] { site.WriteText("into-folder", "x"); }),
              "Cannot create file \"" + folder / "site/into-folder" + "\". Is a directory");
    std::filesystem::create_symlink("loop.html", folder / "site/loop.html");
    EXPECT_EQ(MessageOf([&] { site.WriteText("loop.html", "x"); }),
              "Cannot create file \"" + folder / "site/loop.html" + "\". Too many levels of symbolic links");
}

// In a sticky folder that everyone may write (/tmp), a link of another
// user's is not followed, as the kernel's protected_symlinks rule has it; the
// folder owner's links and one's own are.
TEST(OutputFolder, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link another user's";
    TestFolder folder;
    const std::string shared = folder / "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    WriteText(folder / "roots.txt", "root's own");
    for (const char* name : {"theirs.html", "mine.html"}) {
        std::filesystem::create_symlink(folder / "roots.txt", shared + "/" + name);
    }
    ASSERT_EQ(::lchown((shared + "/theirs.html").c_str(), 65534, 65534), 0);
    {
        OutputFolder held(shared);
        EXPECT_EQ(MessageOf([&] { held.WriteText("theirs.html", "page"); }),
                  "Cannot create file \"" + shared + "/theirs.html\". It is another user's link in a folder that "
                  "everyone may write, which is not followed");
        EXPECT_EQ(ReadText(folder / "roots.txt"), "root's own");
        held.WriteText("mine.html", "page");
        EXPECT_EQ(ReadText(folder / "roots.txt"), "page");
    }
    // Where the folder is not shared, the kernel follows anyone's link too.
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    OutputFolder unshared(shared);
    unshared.WriteText("theirs.html", "again");
    EXPECT_EQ(ReadText(folder / "roots.txt"), "again");
}

}  // namespace
}  // namespace orbelle::test

namespace orbelle::test {
namespace {

TEST(DisplayText, AddsAFullStopAfterACharacterThatSortsAfterIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"Stream write error", "Stream write error."},
        {"JPEG error #55", "JPEG error #55."},
        {"Ends in a stop.", "Ends in a stop."},
        {"Ends in (brackets)", "Ends in (brackets)"},
        {"Ends in a quote\"", "Ends in a quote\""},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) EXPECT_EQ(DisplayText(message), shown);
}

// A write to a pipe without a reader fails with the reason, where SIGPIPE
// would end the test program; a program started afterwards gets the signal's
// default back, as the window's opener must.
TEST(BrokenPipe, AWriteWithoutAReaderFailsAndAStartedProgramGetsTheSignalBack) {
    FailWritesToBrokenPipes();
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    errno = 0;
    EXPECT_EQ(::write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(ends[1]);
    const int status = std::system("kill -PIPE $$");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
}

}  // namespace
}  // namespace orbelle::test
