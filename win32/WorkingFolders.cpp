#include "WorkingFolders.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

namespace orbelle::win32 {

namespace {

std::filesystem::path ProgramFile() {
    // The buffer grows until the whole path fits, long paths included.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::filesystem::path LocalAppData() {
    PWSTR folder = nullptr;
    std::filesystem::path path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder))) path = folder;
    CoTaskMemFree(folder);
    return path;
}

}  // namespace

WorkingFolderPlaces WindowsWorkingFolderPlaces() {
    return {ProgramFile().parent_path(), LocalAppData() / L"Orbelle", false};
}

}  // namespace orbelle::win32
