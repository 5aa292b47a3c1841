// What is Windows' own in writing files: its paths, its names in UTF-16, the
// read-only and hidden marks, a file another program holds open, and other
// runs into the same folders, alive, stuck or dead.
#include "CreateCorners.h"
#include "FileIO.h"
#include "FolderLockName.h"
#include "OutputFolder.h"
#include "PageText.h"
#include "TestSupport.h"
#include "WindowsError.h"
#include "WindowsHandle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include <windows.h>

namespace orbelle::test {
namespace {

namespace fs = std::filesystem;

const Settings kOld{.background = MakeColour(0x10, 0x20, 0x30), .boxColour = MakeColour(0xC0, 0x30, 0x60)};
const Settings kNew{.boxColour = MakeColour(0x33, 0x66, 0x99)};

std::wstring Wide(const std::string& path) { return PathFromText(path).native(); }
// One argument of a command line, as CommandLineToArgvW reads it back: the
// backslashes before the closing quote doubled, so that they do not escape it.
std::wstring Quoted(const std::wstring& argument) {
    const std::size_t trailing = argument.size() - (argument.find_last_not_of(L'\\') + 1);
    return L"\"" + argument + std::wstring(trailing, L'\\') + L"\"";
}

// A program the test starts: its standard output and error go into a file
// that the test reads once it has ended, or its standard output into a pipe
// that the test reads as it goes. Killed if it outlives the test.
class Child {
public:
    Child(std::wstring command, const std::wstring& output) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        const WindowsHandle file(CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) throw std::runtime_error("no output file for a child");
        Start(command, file.Get(), file.Get());
    }
    explicit Child(std::wstring command) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        HANDLE reading = nullptr, writing = nullptr;
        if (!CreatePipe(&reading, &writing, &inherit, 0)) throw std::runtime_error("no pipe for a child");
        reading_ = WindowsHandle(reading);
        const WindowsHandle written(writing);  // the child's end alone stays open once it has it
        SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
        Start(command, writing, GetStdHandle(STD_ERROR_HANDLE));
    }
    ~Child() {
        if (WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT) Kill();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The first bytes it printed, up to count of them.
    std::string Read(std::size_t count) {
        std::string said(count, '\0');
        std::size_t got = 0;
        DWORD read = 0;
        while (got < count && ReadFile(reading_.Get(), said.data() + got, DWORD(count - got), &read, nullptr) &&
               read > 0) {
            got += read;
        }
        said.resize(got);
        return said;
    }

    // Its exit status once it has ended, within the bound; past it, it is
    // killed and the status is STILL_ACTIVE.
    DWORD Wait(std::chrono::milliseconds bound) {
        if (WaitForSingleObject(process_.Get(), DWORD(std::max<std::int64_t>(bound.count(), 0))) != WAIT_OBJECT_0) {
            Kill();
            return STILL_ACTIVE;
        }
        DWORD status = STILL_ACTIVE;
        GetExitCodeProcess(process_.Get(), &status);
        return status;
    }

    // As a run dies when it is killed: at once, letting go of nothing itself.
    void Kill() {
        TerminateProcess(process_.Get(), 99);
        WaitForSingleObject(process_.Get(), 60000);
    }

private:
    void Start(std::wstring& command, HANDLE output, HANDLE error) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = output;
        startup.hStdError = error;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started)) {
            throw std::runtime_error("the child did not start: " + WindowsReason(GetLastError()));
        }
        process_ = WindowsHandle(started.hProcess);
        CloseHandle(started.hThread);
    }

    WindowsHandle process_;
    WindowsHandle reading_;
};

// Another run holding a folder (hold_folder), until the test lets it go or
// kills it.
class OtherRun {
public:
    explicit OtherRun(const std::string& folder)
        : release_(Wide(signals_ / "release")),
          child_(Quoted(ORBELLE_HOLD_FOLDER) + L" " + Quoted(Wide(folder)) + L" " + Quoted(release_)) {
        if (child_.Read(4) != "held") throw std::runtime_error("the other run did not hold " + folder);
    }
    ~OtherRun() { LetGo(); }
    OtherRun(const OtherRun&) = delete;
    OtherRun& operator=(const OtherRun&) = delete;

    void LetGo() {
        CloseHandle(CreateFileW(release_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        child_.Wait(std::chrono::seconds(60));
    }
    void Die() { child_.Kill(); }

private:
    TestFolder signals_;
    std::wstring release_;
    Child child_;
};

// The folders a run was told it has to wait for.
class WaitNotices {
public:
    WaitNotices() {
        OutputFolder::SetWaitNotice([this](const fs::path& folder) { folders.push_back(PathText(folder)); });
    }
    ~WaitNotices() { OutputFolder::SetWaitNotice({}); }
    WaitNotices(const WaitNotices&) = delete;
    WaitNotices& operator=(const WaitNotices&) = delete;

    std::vector<std::string> folders;
};

// What orbelle-make.exe says and does, its output's line ends as a Unix
// program's.
struct MakeRun {
    DWORD status;
    std::string output;
};

MakeRun RunMake(const TestFolder& scratch, const std::wstring& arguments) {
    const std::string log = scratch / "output.txt";
    Child make(Quoted(ORBELLE_MAKE_EXE) + L" " + arguments, Wide(log));
    const DWORD status = make.Wait(std::chrono::seconds(60));
    std::string output = ReadText(log);
    std::erase(output, '\r');
    return {status, output};
}

// A file made as a killed run leaves one, without holding its folder.
void LeaveFile(const std::string& path, std::string_view text) {
    const WindowsHandle file(CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    DWORD written = 0;
    ASSERT_TRUE(file.Valid() && WriteFile(file.Get(), text.data(), DWORD(text.size()), &written, nullptr));
}

std::string HeldFor(const std::string& file, const std::string& folder) {
    return "Cannot create file \"" + file + "\". The folder \"" + folder +
           "\" has been held by another run for 10 seconds";
}

// The page in each kind of path a Windows user types: backslashes, slashes,
// a drive letter, letters outside ASCII, and a bare name in the current
// folder. Each gets the same files as anywhere else.
TEST(WindowsPaths, EveryKindOfPathGetsTheSameFiles) {
    TestFolder reference;
    CreateCorners(PathFromText(reference / "corners.html"), kNew);
    const Contents expected = ContentsOf(reference.path());
    TestFolder folder;
    const std::string root = folder.path();  // C:\...\orbelle-test-...\ under Wine
    ASSERT_EQ(root[1], ':');
    struct Case {
        std::string page;  // as typed
        std::string folder;
    };
    const Case cases[] = {
        {root + "back\\corners.html", "back"},
        {root + "fore/corners.html", "fore"},
        {root + "gr\u00f6\u00dfe \u65e5\u672c\\corners.html", "gr\u00f6\u00dfe \u65e5\u672c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        fs::create_directory(PathFromText(root + c.folder));
        CreateCorners(PathFromText(c.page), kNew);
        EXPECT_EQ(ContentsOf(root + c.folder), expected);
    }
    fs::create_directory(PathFromText(root + "bare"));
    const fs::path previous = fs::current_path();
    fs::current_path(PathFromText(root + "bare"));
    CreateCorners("corners.html", kNew);
    fs::current_path(previous);
    EXPECT_EQ(ContentsOf(root + "bare"), expected);
}

TEST(WindowsPaths, APageNamedOutsideAsciiIsWrittenUnderThatName) {
    TestFolder folder;
    const std::string page = folder / "\u00e9t\u00e9 \u0441\u0435\u0440\u0434\u0446\u0435.html";
    std::vector<std::string> written;
    CreateCorners(PathFromText(page), kNew, [&](const fs::path& path) { written.push_back(PathText(path)); });
    EXPECT_EQ(written.back(), page);
    EXPECT_TRUE(fs::is_regular_file(PathFromText(page)));
}

// A run that cannot go on leaves every file as it was, with nothing beside
// it, and names the file and the cause.
struct Refusal {
    const char* name;
    void (*prepare)(const TestFolder& folder);
    std::string page;  // in the folder
    std::string message;  // "{}" stands for the folder
};

void ReadOnlySide2(const TestFolder& folder) {
    ASSERT_TRUE(SetFileAttributesW(PathFromText(folder / "side2.jpg").c_str(), FILE_ATTRIBUTE_READONLY));
}
void Nothing(const TestFolder&) {}

const std::string kLongestName = std::string(250, 'n') + ".html";  // 255 characters, as NTFS and ext4 take
const std::string kTooLongName = std::string(251, 'n') + ".html";

class WindowsRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(WindowsRefusals, LeaveEveryFileAsItWas) {
    const Refusal& refusal = GetParam();
    TestFolder folder;
    CreateCorners(PathFromText(folder / "p.html"), kOld);
    refusal.prepare(folder);
    const Contents before = ContentsOf(folder.path());
    std::string message = refusal.message;
    for (std::size_t at; (at = message.find("{}")) != std::string::npos;) message.replace(at, 2, folder.path());
    EXPECT_EQ(MessageOf([&] { CreateCorners(PathFromText(folder / refusal.page), kNew); }), message);
    const Contents after = ContentsOf(folder.path());
    // The tiles before the one refused are new; it and the rest are old.
    for (const auto& [name, content] : after) {
        EXPECT_TRUE(before.contains(name)) << "left beside them: " << name;
    }
    EXPECT_EQ(after.at("side2.jpg"), before.at("side2.jpg"));
    EXPECT_EQ(after.at("p.html"), before.at("p.html"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsRefusals,
    testing::Values(Refusal{"ReadOnlyTile", ReadOnlySide2, "p.html", "Cannot create file \"{}side2.jpg\". Permission denied"},
                    Refusal{"MissingFolder", Nothing, "missing\\p.html",
                            "Cannot create file \"{}missing\\p.html\". The folder \"{}missing\" does not exist"},
                    Refusal{"MissingFolders", Nothing, "missing1\\missing2\\p.html",
                            "Cannot create file \"{}missing1\\missing2\\p.html\". The folder "
                            "\"{}missing1\\missing2\" does not exist"},
                    Refusal{"NameTooLong", Nothing, kTooLongName,
                            "Cannot create file \"{}" + kTooLongName +
                                "\". Its name has 256 characters, more than the 255 that the file system allows"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Another program holds a tile open, as a browser showing it may, letting
// it be deleted or not: Windows replaces no file held open either way, and
// refuses the rename as if access were denied. The run stops there naming
// the tile and the true cause, the file stays as it was, and nothing is left
// beside it.
class WindowsHeldOpen : public testing::TestWithParam<const wchar_t*> {};

TEST_P(WindowsHeldOpen, ATileAnotherProgramHoldsOpenIsNamedAndKept) {
    TestFolder folder;
    CreateCorners(PathFromText(folder / "p.html"), kOld);
    const Contents before = ContentsOf(folder.path());
    const std::wstring held = PathFromText(folder / "side2.jpg").native();
    const std::wstring release = PathFromText(folder.path() + "..\\" + "release-" +
                                              PathText(PathFromText(folder.path()).parent_path().filename()))
                                     .native();
    std::wstring command = L"\"" ORBELLE_HOLD_OPEN L"\" \"" + held + L"\" \"" + release + L"\" " + GetParam();
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE reading = nullptr, writing = nullptr;
    ASSERT_TRUE(CreatePipe(&reading, &writing, &inherit, 0));
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writing;
    PROCESS_INFORMATION holder{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &holder));
    CloseHandle(writing);
    char said[8] = {};
    DWORD got = 0;
    ASSERT_TRUE(ReadFile(reading, said, 4, &got, nullptr));
    ASSERT_EQ(std::string(said, got), "held");

    const std::string message = MessageOf([&] { CreateCorners(PathFromText(folder / "p.html"), kNew); });
    const Contents after = ContentsOf(folder.path());

    CloseHandle(CreateFileW(release.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    WaitForSingleObject(holder.hProcess, 60000);
    CloseHandle(holder.hProcess);
    CloseHandle(holder.hThread);
    CloseHandle(reading);
    DeleteFileW(release.c_str());

    EXPECT_EQ(message, "Cannot create file \"" + folder / "side2.jpg" + "\". " + WindowsReason(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(after.size(), before.size()) << "a file was left beside them";
    EXPECT_EQ(after.at("side2.jpg"), before.at("side2.jpg"));
    EXPECT_EQ(after.at("side3.jpg"), before.at("side3.jpg"));
    EXPECT_NE(after.at("side1.jpg"), before.at("side1.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Sharing, WindowsHeldOpen, testing::Values(L"", L"delete"),
                         [](const testing::TestParamInfo<const wchar_t*>& info) {
                             return *info.param == L'\0' ? "ReadAndWrite" : "ReadWriteAndDelete";
                         });

// A second run into a folder waits for the first, here from another thread
// of the same program, which Windows' lock treats as another run.
TEST(WindowsOutputFolder, ASecondRunWaitsForTheFirst) {
    TestFolder folder;
    std::thread first;
    {
        bool holding = false;
        std::mutex mutex;
        std::condition_variable held;
        first = std::thread([&] {
            OutputFolder out(PathFromText(folder.path()));
            {
                const std::lock_guard guard(mutex);
                holding = true;
            }
            held.notify_one();
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            out.WriteText("first-done", "x");
        });
        std::unique_lock guard(mutex);
        held.wait(guard, [&] { return holding; });
    }
    {
        const OutputFolder second(PathFromText(folder.path()));
        EXPECT_TRUE(Exists(folder / "first-done"));
    }
    first.join();
}

// A name as long as the file system takes is written like any other.
TEST(WindowsNames, APageNamedWithTheLongestNameIsWritten) {
    TestFolder folder;
    std::vector<std::string> written;
    CreateCorners(PathFromText(folder / kLongestName), kNew, [&](const fs::path& path) { written.push_back(PathText(path)); });
    EXPECT_EQ(written.back(), folder / kLongestName);
    EXPECT_EQ(ReadText(folder / kLongestName), PageText(kNew));
}

// A page the user hid stays hidden when a run replaces it.
TEST(WindowsNames, AHiddenPageStaysHiddenWhenReplaced) {
    TestFolder folder;
    const std::string page = folder / "p.html";
    CreateCorners(PathFromText(page), kOld);
    ASSERT_TRUE(SetFileAttributesW(Wide(page).c_str(), FILE_ATTRIBUTE_HIDDEN));
    CreateCorners(PathFromText(page), kNew);
    const DWORD attributes = GetFileAttributesW(Wide(page).c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(ReadText(page), PageText(kNew));
}

// The folder a run writes into by its full name can be neither renamed nor
// removed under it; once the run is over it can be both.
TEST(WindowsOutputFolder, IsKeptFromBeingRenamedOrRemovedWhileHeld) {
    TestFolder folder;
    const std::wstring out = Wide(folder / "out"), moved = Wide(folder / "moved");
    ASSERT_TRUE(CreateDirectoryW(out.c_str(), nullptr));
    {
        const OutputFolder held(out);
        EXPECT_FALSE(MoveFileW(out.c_str(), moved.c_str()));
        EXPECT_FALSE(RemoveDirectoryW(out.c_str()));
        EXPECT_TRUE(Exists(folder / "out"));
    }
    EXPECT_TRUE(MoveFileW(out.c_str(), moved.c_str())) << WindowsReason(GetLastError());
    EXPECT_TRUE(RemoveDirectoryW(moved.c_str())) << WindowsReason(GetLastError());
}

// What killed runs left unfinished goes as soon as a run holds the folder,
// in every folder of the run, before it writes; the user's files stay.
TEST(WindowsOutputFolder, HoldingAFolderSweepsWhatKilledRunsLeft) {
    TestFolder folder;
    for (const char* name : {"x", "y"}) fs::create_directory(PathFromText(folder / name));
    for (const char* left : {"x\\.orbelle-unfinished-4242-0", "x\\.orbelle-unfinished-4242-17",
                             "y\\.orbelle-unfinished-77-3"}) {
        LeaveFile(folder / left, "half a tile");
    }
    LeaveFile(folder / "x\\orbelle-unfinished-1-1", "the user's");
    const std::vector<fs::path> files{PathFromText(folder / "x\\s.html"), PathFromText(folder / "y\\prev.html")};
    const OutputFolder held = OutputFolder::ForFiles(files);
    EXPECT_EQ(ContentsOf(folder / "x"), (Contents{{"orbelle-unfinished-1-1", "the user's"}}));
    EXPECT_EQ(ContentsOf(folder / "y"), Contents{});
}

// orbelle-make.exe writing a snippet into the folder mine and its preview
// into other, what it says going to log.
std::unique_ptr<Child> StartSnippetRun(const std::string& mine, const std::string& other, const std::string& log) {
    return std::make_unique<Child>(Quoted(ORBELLE_MAKE_EXE) + L" --snippet https://x.test/ --preview " +
                                       Quoted(Wide(other + "\\prev.html")) + L" " + Quoted(Wide(mine + "\\s.html")),
                                   Wide(log));
}

// Two runs that each write into the other's folder, a snippet into one and
// its preview into the other, all finish however they meet: each holds both
// folders in one order before it writes. ORBELLE_CROSSED_PAIRS sets how many
// pairs run at once.
TEST(WindowsOutputFolder, RunsWritingIntoEachOthersFoldersAllFinish) {
    const char* asked = std::getenv("ORBELLE_CROSSED_PAIRS");
    const int pairs = asked != nullptr ? std::atoi(asked) : 20;
    TestFolder folder;
    std::vector<std::unique_ptr<Child>> runs;
    std::vector<std::string> logs;
    for (int pair = 0; pair < pairs; ++pair) {
        const std::string number = std::to_string(pair);
        const std::string x = folder / "x" + number, y = folder / "y" + number;
        fs::create_directory(PathFromText(x));
        fs::create_directory(PathFromText(y));
        for (const auto& [mine, other] : {std::pair{x, y}, std::pair{y, x}}) {
            logs.push_back(folder / ("run" + std::to_string(logs.size()) + ".txt"));
            runs.push_back(StartSnippetRun(mine, other, logs.back()));
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60 + pairs);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        EXPECT_EQ(runs[run]->Wait(left), 0u) << "run " << run << " said:\n" << ReadText(logs[run]);
    }
    for (int pair = 0; pair < pairs; ++pair) {
        for (const std::string name : {"x", "y"}) {
            const std::string in = folder / name + std::to_string(pair) + "\\";
            EXPECT_TRUE(Exists(in + "s.html") && Exists(in + "prev.html") && Exists(in + "box-41-0000ff-top-left.png")) << in;
        }
    }
}

// Until the log holds the line or the bound has passed.
bool LogSays(const std::string& log, const std::string& line, std::chrono::seconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (ReadText(log).find(line) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The same two runs met where the order counts: a third run holds the first
// one's snippet folder; the first run starts and waits, then the second
// (which, taking the folders in the order named, would hold its own and wait
// for that one); the third lets go, and the first is next. Both finish.
TEST(WindowsOutputFolder, RunsWritingIntoEachOthersFoldersFinishAfterWaitingForAThird) {
    TestFolder folder;
    std::vector<std::unique_ptr<OtherRun>> thirds;
    std::vector<std::unique_ptr<Child>> runs;
    std::vector<std::string> logs;
    for (int pair = 0; pair < 3; ++pair) {
        const std::string number = std::to_string(pair);
        const std::string x = folder / "x" + number, y = folder / "y" + number;
        fs::create_directory(PathFromText(x));
        fs::create_directory(PathFromText(y));
        thirds.push_back(std::make_unique<OtherRun>(x));
        for (const auto& [mine, other] : {std::pair{x, y}, std::pair{y, x}}) {
            logs.push_back(folder / ("run" + std::to_string(logs.size()) + ".txt"));
            runs.push_back(StartSnippetRun(mine, other, logs.back()));
            ASSERT_TRUE(LogSays(logs.back(), "orbelle-make: waiting for another run", std::chrono::seconds(30)))
                << ReadText(logs.back());
        }
    }
    for (const std::unique_ptr<OtherRun>& third : thirds) third->LetGo();
    for (std::size_t run = 0; run < runs.size(); ++run) {
        EXPECT_EQ(runs[run]->Wait(std::chrono::seconds(60)), 0u) << "run " << run << " said:\n" << ReadText(logs[run]);
    }
}

// A run behind a queue longer than the bound still gets its turn: the bound
// is for one holder. The folder's holder lets go after six seconds to a
// second one that was waiting before the run, which keeps it six seconds
// more; the run then writes its files.
TEST(WindowsOutputFolder, ARunBehindOthersWaitsItsTurnPastTheBound) {
    TestFolder scratch, folder;
    auto first = std::make_unique<OtherRun>(folder.path());
    std::unique_ptr<OtherRun> second;
    std::thread queueing([&] { second = std::make_unique<OtherRun>(folder.path()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string log = scratch / "output.txt";
    Child run(Quoted(ORBELLE_MAKE_EXE) + L" " + Quoted(Wide(folder / "p.html")), Wide(log));
    ASSERT_TRUE(LogSays(log, "orbelle-make: waiting for another run", std::chrono::seconds(30))) << ReadText(log);
    std::this_thread::sleep_for(std::chrono::seconds(6));
    first->LetGo();
    queueing.join();
    std::this_thread::sleep_for(std::chrono::seconds(6));
    second->LetGo();
    EXPECT_EQ(run.Wait(std::chrono::seconds(30)), 0u) << ReadText(log);
    EXPECT_TRUE(Exists(folder / "p.html"));
}

// While another run holds the folder, a run says once that it waits, and
// after the bound gives up naming its first file there, having written
// nothing.
TEST(WindowsOutputFolder, ARunGivesUpOnAFolderAnotherRunHolds) {
    TestFolder scratch, folder;
    const std::string held = folder.path().substr(0, folder.path().size() - 1);
    const OtherRun other(folder.path());
    const MakeRun run = RunMake(scratch, Quoted(Wide(folder / "p.html")));
    EXPECT_EQ(run.status, 1u);
    EXPECT_EQ(run.output, "orbelle-make: waiting for another run writing into \"" + held + "\"\n"
                          "orbelle-make: " + HeldFor(folder / "p.html", held) + ".\n");
    EXPECT_EQ(ContentsOf(folder.path()), Contents{});
}

// The same for the second folder of a run, the preview's: the first folder
// is let go again, untouched.
TEST(WindowsOutputFolder, ARunGivesUpOnItsPreviewsFolderAnotherRunHolds) {
    TestFolder scratch, folder;
    const std::string x = folder / "x", y = folder / "y";
    fs::create_directory(PathFromText(x));
    fs::create_directory(PathFromText(y));
    MakeRun run;
    {
        const OtherRun other(y);
        run = RunMake(scratch, L"--snippet https://x.test/ --preview " + Quoted(Wide(y + "\\prev.html")) + L" " +
                                   Quoted(Wide(x + "\\s.html")));
    }
    EXPECT_EQ(run.status, 1u);
    EXPECT_EQ(run.output, "orbelle-make: waiting for another run writing into \"" + y + "\"\n"
                          "orbelle-make: " + HeldFor(y + "\\prev.html", y) + ".\n");
    EXPECT_EQ(ContentsOf(x), Contents{});
    EXPECT_EQ(ContentsOf(y), Contents{});
}

// Every folder of a run is looked at before any is waited for: a preview
// into a folder that does not exist is refused at once, though another run
// holds the snippet's folder.
TEST(WindowsOutputFolder, AMissingFolderIsRefusedBeforeWaitingForAnother) {
    TestFolder scratch, folder;
    const std::string x = folder / "x";
    fs::create_directory(PathFromText(x));
    const OtherRun other(x);
    const MakeRun run = RunMake(scratch, L"--snippet https://x.test/ --preview " +
                                             Quoted(Wide(folder / "missing\\prev.html")) + L" " +
                                             Quoted(Wide(x + "\\s.html")));
    EXPECT_EQ(run.status, 1u);
    EXPECT_EQ(run.output, "orbelle-make: Cannot create file \"" + folder / "missing\\prev.html" +
                              "\". The folder \"" + folder / "missing" + "\" does not exist.\n");
    EXPECT_EQ(ContentsOf(x), Contents{});
}

// A folder held without a file in view, as the window's preview holds its
// own: each file written into it is refused in the same words.
TEST(WindowsOutputFolder, AFolderAnotherRunKeptRefusesEveryFile) {
    TestFolder folder;
    const fs::path given = PathFromText(folder.path());
    WaitNotices notices;
    {
        const OtherRun other(folder.path());
        OutputFolder out(given);
        EXPECT_EQ(notices.folders, std::vector<std::string>{folder.path()});
        for (const char* name : {"corner1.jpg", "p.html"}) {
            EXPECT_EQ(MessageOf([&] { out.WriteText(name, "x"); }),
                      HeldFor(folder / name, folder.path().substr(0, folder.path().size() - 1)));
        }
    }
    EXPECT_EQ(ContentsOf(folder.path()), Contents{});
    OutputFolder out(given);
    out.WriteText("p.html", "x");
    EXPECT_EQ(notices.folders.size(), 1u) << "waited for a folder let go";
    EXPECT_EQ(ContentsOf(folder.path()), (Contents{{"p.html", "x"}}));
}

// A run that died holding the folder holds it no longer: the next run takes
// it at once, without waiting, and sweeps away what the dead one left.
TEST(WindowsOutputFolder, ADeadRunsFolderIsTakenOverAndTidied) {
    TestFolder folder;
    const std::string left = folder / ".orbelle-unfinished-4242-0";
    WaitNotices notices;
    {
        OtherRun dead(folder.path());
        // Kept open here, the mutex outlives its owner, abandoned.
        BY_HANDLE_FILE_INFORMATION identity{};
        const WindowsHandle opened(CreateFileW(Wide(folder.path()).c_str(), FILE_LIST_DIRECTORY,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                               FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        ASSERT_TRUE(GetFileInformationByHandle(opened.Get(), &identity));
        const WindowsHandle lock(OpenMutexW(SYNCHRONIZE, FALSE, FolderLockName(identity).c_str()));
        ASSERT_TRUE(lock.Valid()) << WindowsReason(GetLastError());
        LeaveFile(left, "half a tile");
        dead.Die();
        CreateCorners(PathFromText(folder / "p.html"), kNew);
    }
    EXPECT_EQ(notices.folders, std::vector<std::string>{}) << "waited for a dead run";
    EXPECT_FALSE(Exists(left));
    EXPECT_EQ(ReadText(folder / "p.html"), PageText(kNew));
}

}  // namespace
}  // namespace orbelle::test
