#include "FileError.h"
#include "FileIO.h"
#include "OrbelleError.h"
#include "WindowsError.h"
#include "WindowsHandle.h"

#include <algorithm>

#include <windows.h>

namespace orbelle {

Bytes ReadWholeFile(const std::filesystem::path& path) {
    // Others may read, write and replace it meanwhile, as on Linux.
    const WindowsHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            ThrowFileError(kCannotOpen, path, "Is a directory");
        }
        ThrowFileError(kCannotOpen, path, WindowsReason(error));
    }
    // Every file read is one written before; a device or pipe in its place
    // could go on for ever.
    LARGE_INTEGER size{};
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.Get(), &size)) {
        ThrowFileError(kCannotOpen, path, "Invalid argument");
    }
    Bytes bytes(static_cast<std::size_t>(size.QuadPart));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const DWORD chunk = DWORD(std::min<std::size_t>(bytes.size() - filled, 1U << 30));
        DWORD got = 0;
        if (!ReadFile(file.Get(), bytes.data() + filled, chunk, &got, nullptr)) throw OrbelleError("Stream read error");
        if (got == 0) break;  // cut short since it was opened
        filled += got;
    }
    bytes.resize(filled);
    NotifyFileStep(FileStep::Read, path);
    return bytes;
}

}  // namespace orbelle
