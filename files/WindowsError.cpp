#include "WindowsError.h"

#include "FileError.h"
#include "FileIO.h"

#include <utility>

#include <windows.h>

namespace orbelle {
namespace {

const char* LinuxWords(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND: return "No such file or directory";
        case ERROR_ACCESS_DENIED: return "Permission denied";
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL: return "No space left on device";
        case ERROR_FILENAME_EXCED_RANGE: return "File name too long";
        case ERROR_DIRECTORY: return "Not a directory";
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return "File exists";
        case ERROR_WRITE_PROTECT: return "Read-only file system";
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return "Cannot allocate memory";
        case ERROR_IO_DEVICE:
        case ERROR_CRC: return "Input/output error";
        default: return nullptr;
    }
}

}  // namespace

std::string WindowsReason(unsigned long error) {
    if (const char* words = LinuxWords(error)) return words;
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length > 0 ? PathText(std::wstring(text, length)) : "Error " + std::to_string(error);
    LocalFree(text);
    return AsReason(std::move(words));
}

}  // namespace orbelle
