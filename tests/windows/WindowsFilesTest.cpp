// What is Windows' own in writing files: its paths, its names in UTF-16, the
// read-only mark, a file another program holds open, and a second run into
// the same folder.
#include "CreateCorners.h"
#include "FileIO.h"
#include "OutputFolder.h"
#include "TestSupport.h"
#include "WindowsError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <windows.h>

namespace orbelle::test {
namespace {

namespace fs = std::filesystem;

const Settings kOld{.background = MakeColour(0x10, 0x20, 0x30), .corner = MakeColour(0xC0, 0x30, 0x60)};
const Settings kNew{.corner = MakeColour(0x33, 0x66, 0x99)};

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
                            "Cannot create file \"{}missing\\p.html\". The folder \"{}missing\" does not exist"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Another program holds a tile open without letting it be replaced, as a
// browser showing it may: the run stops there naming it and the cause, the
// file stays as it was, and nothing is left beside it.
TEST(WindowsHeldOpen, ATileAnotherProgramHoldsOpenIsNamedAndKept) {
    TestFolder folder;
    CreateCorners(PathFromText(folder / "p.html"), kOld);
    const Contents before = ContentsOf(folder.path());
    const std::wstring held = PathFromText(folder / "side2.jpg").native();
    const std::wstring release = PathFromText(folder.path() + "..\\" + "release-" +
                                              PathText(PathFromText(folder.path()).parent_path().filename()))
                                     .native();
    std::wstring command = L"\"" ORBELLE_HOLD_OPEN L"\" \"" + held + L"\" \"" + release + L"\"";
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

}  // namespace
}  // namespace orbelle::test
