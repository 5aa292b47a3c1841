#include "FileAccess.h"

#include "WindowsHandle.h"

#include <windows.h>

#include <atomic>
#include <string>

namespace orbelle {

// Windows answers rights questions only for the file at hand, through its
// access lists and the read-only mark: a folder is asked by making a file in
// it that is gone again once closed, and a file by the mark.
bool MayMakeFilesIn(const std::filesystem::path& folder) {
    static std::atomic<unsigned> probes{0};
    const std::wstring probe = (folder / (L"~orbelle-probe-" + std::to_wstring(GetCurrentProcessId()) +
                                          L"-" + std::to_wstring(probes++) + L".tmp"))
                                   .wstring();
    const WindowsHandle file(CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                         nullptr));
    return file.Valid();
}

bool MayWriteOver(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) == 0 &&
           (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace orbelle
