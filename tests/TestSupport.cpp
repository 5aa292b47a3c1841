#include "TestSupport.h"

#include "OrbelleError.h"
#include "OutputFolder.h"

#include <cstdio>
#include <random>
#include <filesystem>
#include <stdexcept>

namespace orbelle::test {

TestFolder::TestFolder() {
    // A name no other folder has: made, or tried again.
    std::random_device random;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "orbelle-test-%08x", unsigned(random()));
        const std::filesystem::path folder = temporary / name;
        if (std::filesystem::create_directory(folder)) {
            // With the system's own separators, as its messages name paths.
            path_ = PathText(folder.lexically_normal().make_preferred()) + char(std::filesystem::path::preferred_separator);
            return;
        }
    }
    throw std::runtime_error("no new test folder could be made");
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(PathFromText(path), ignored);
}

void WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path file = PathFromText(path);
    OutputFolder::ForFile(file).Write(file.filename(), bytes);
}

void WriteText(const std::string& path, const std::string& text) { WriteBytes(path, BytesOf(text)); }

std::string ReadText(const std::string& path) {
    const Bytes bytes = ReadWholeFile(PathFromText(path));
    return {bytes.begin(), bytes.end()};
}

Contents ContentsOf(const std::string& folder) {
    Contents contents;
    for (const auto& entry : std::filesystem::directory_iterator(PathFromText(folder))) {
        const Bytes bytes = ReadWholeFile(entry.path());
        contents[PathText(entry.path().filename())] = std::string(bytes.begin(), bytes.end());
    }
    return contents;
}

void MakeTilesIn(const std::string& folder, const Settings& settings, const FileWritten& written) {
    OutputFolder held(PathFromText(folder));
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
