#include "FileIO.h"

#include "OrbelleError.h"

#include <filesystem>
#include <string>
#include <utility>

namespace orbelle {
namespace {

FileStepObserver& Observer() {
    static FileStepObserver observer;
    return observer;
}

}  // namespace

void SetFileStepObserver(FileStepObserver observer) { Observer() = std::move(observer); }

void NotifyFileStep(FileStep step, const std::filesystem::path& path) {
    if (Observer()) Observer()(step, path);
}

std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::filesystem::path PathFromText(std::string_view text) {
    return std::u8string(text.begin(), text.end());
}

std::string FullPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return PathText(full.empty() ? path : full.lexically_normal());
}

}  // namespace orbelle
