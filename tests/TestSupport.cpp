#include "TestSupport.h"

#include "OrbelleError.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace orbelle::test {

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbelle-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern + "/";
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

void WriteText(const std::string& path, const std::string& text) {
    WriteTextFile(path, text);
}

std::string ReadText(const std::string& path) {
    const Bytes bytes = ReadWholeFile(path);
    return {bytes.begin(), bytes.end()};
}

void MakeTilesIn(const std::string& folder, const Settings& settings, const FileWritten& written) {
    OutputFolder held(folder);
    MakeTiles(held, settings, written);
}

std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const OrbelleError& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace orbelle::test
