#include "FileIO.h"
#include "OrbelleError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <thread>

namespace orbelle::test {
namespace {

TEST(FileIO, WritesAndReadsBackEveryByte) {
    TestFolder folder;
    Bytes bytes(70000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 7);
    WriteWholeFile(folder / "f", bytes);
    EXPECT_EQ(ReadWholeFile(folder / "f"), bytes);
    WriteWholeFile(folder / "empty", {});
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
    const std::string message = MessageOf([&] { WriteWholeFile(pipe, bytes); });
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
    std::string expected;  // with %s for the target's full path
};

class FileIOFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(FileIOFailure, ReportsTheFileAndTheReason) {
    const FailureCase& c = GetParam();
    TestFolder folder;
    c.prepare(folder);
    const std::string target = c.target.front() == '/' ? c.target : folder / c.target;
    std::string expected = c.expected;
    if (auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, target);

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
                    "Cannot create file \"%s\". No such file or directory"},
        FailureCase{"CreateUnderAFile", FileNamedA, "a/f", true,
                    "Cannot create file \"%s\". Not a directory"},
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
    EXPECT_EQ(message, "Cannot create file \"" + folder.path() +
                           "missing/f\". No such file or directory");
}

// Another copy of the program holding the file, as an advisory lock.
class HeldFile {
public:
    HeldFile(const std::string& path, int mode) : fd_(::open(path.c_str(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, mode), 0);
    }
    ~HeldFile() { ::close(fd_); }

private:
    int fd_;
};

TEST(FileIO, AFileBeingWrittenElsewhereIsNeitherReplacedNorRead) {
    TestFolder folder;
    WriteText(folder / "f", "kept");
    HeldFile writer(folder / "f", LOCK_EX);
    EXPECT_EQ(MessageOf([&] { WriteText(folder / "f", "new"); }),
              "Cannot create file \"" + folder / "f" + "\". Resource temporarily unavailable");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(folder / "f"); }),
              "Cannot open file \"" + folder / "f" + "\". Resource temporarily unavailable");
    EXPECT_EQ(std::filesystem::file_size(folder / "f"), 4u);
}

TEST(FileIO, AFileBeingReadElsewhereCanBeReadButNotReplaced) {
    TestFolder folder;
    WriteText(folder / "f", "kept");
    HeldFile reader(folder / "f", LOCK_SH);
    EXPECT_EQ(ReadText(folder / "f"), "kept");
    EXPECT_EQ(MessageOf([&] { WriteText(folder / "f", "new"); }),
              "Cannot create file \"" + folder / "f" + "\". Resource temporarily unavailable");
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

}  // namespace
}  // namespace orbelle::test
