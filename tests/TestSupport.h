#pragma once

#include "FileIO.h"
#include "MakeTiles.h"

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

namespace orbelle::test {

// A fresh folder under the system's temporary folder, removed with everything
// in it when the test ends.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder path, ending in its separator: "/", or "\\" on Windows.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};

// Paths as UTF-8 text, on every system. A file is written as a run of its
// own: its folder held meanwhile (OutputFolder::ForFile).
bool Exists(const std::string& path);
void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// Every file of the folder by its name, with its content.
using Contents = std::map<std::string, std::string>;
Contents ContentsOf(const std::string& folder);

// MakeTiles into the folder ("" the current one), held for the set as the
// window and orbelle-make hold it.
void MakeTilesIn(const std::string& folder, const Settings& settings, const FileWritten& written = {});

// Skips the rest of a test where symbolic links cannot be made, as on
// Windows without a privilege for them.
#ifdef _WIN32
#define ORBELLE_NEEDS_SYMBOLIC_LINKS() GTEST_SKIP() << "symbolic links need a privilege on Windows"
#else
#define ORBELLE_NEEDS_SYMBOLIC_LINKS() static_cast<void>(0)
#endif

// The message of the program's error that the action throws, or "(no error)".
std::string MessageOf(const std::function<void()>& action);

}  // namespace orbelle::test
