#include "FileError.h"

#include "FileIO.h"
#include "OrbelleError.h"

#include <system_error>

namespace orbelle {

std::string Reason(int error) {
    std::string text = std::generic_category().message(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' ||
                             text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

void ThrowFileError(const char* what, const std::filesystem::path& path, const std::string& why) {
    throw OrbelleError(std::string(what) + " \"" + FullPath(path) + "\". " + why);
}

void ThrowFileError(const char* what, const std::filesystem::path& path, int error) {
    ThrowFileError(what, path, Reason(error));
}

void ThrowWriteError(const std::filesystem::path& path, int error) {
    throw OrbelleError("Stream write error", "cannot write " + FullPath(path) + ": " + Reason(error));
}

}  // namespace orbelle
