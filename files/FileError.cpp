#include "FileError.h"

#include "FileIO.h"
#include "OrbelleError.h"

#include <system_error>

namespace orbelle {

std::string AsReason(std::string words) {
    while (!words.empty() && (words.back() == ' ' || words.back() == '.' || words.back() == '\r' ||
                              words.back() == '\n')) {
        words.pop_back();
    }
    return words;
}

std::string Reason(int error) { return AsReason(std::generic_category().message(error)); }

void ThrowFileError(const char* what, const std::filesystem::path& path, const std::string& why) {
    throw OrbelleError(std::string(what) + " \"" + FullPath(path) + "\". " + why);
}

void ThrowFileError(const char* what, const std::filesystem::path& path, int error) {
    ThrowFileError(what, path, Reason(error));
}

void ThrowWriteError(const std::filesystem::path& path, const std::string& why) {
    throw OrbelleError("Stream write error", "cannot write " + FullPath(path) + ": " + why);
}

void ThrowWriteError(const std::filesystem::path& path, int error) { ThrowWriteError(path, Reason(error)); }

}  // namespace orbelle
