#pragma once

#include <filesystem>
#include <string>

namespace orbelle {

// The system's description of an error, without the trailing blanks, line
// ends and full stops that would clash with the message around it.
std::string Reason(int error);
// The same for words of another source, such as Windows' own.
std::string AsReason(std::string words);

// How the file layer's messages begin: what could not be done to the file.
inline constexpr const char* kCannotCreate = "Cannot create file";
inline constexpr const char* kCannotOpen = "Cannot open file";

// "Cannot create file "<full path>". <why>", with what = kCannotCreate, or
// "Cannot open file ..." with kCannotOpen; the reason is the system's for the
// error.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, const std::string& why);
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, int error);

// "Stream write error", with the file and the reason as its detail.
[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, const std::string& why);
[[noreturn]] void ThrowWriteError(const std::filesystem::path& path, int error);

}  // namespace orbelle
