#pragma once

#include <cwchar>
#include <string>

#include <windows.h>

namespace orbelle {

// The name of the mutex that holds a folder for a run on Windows, made of the
// folder's identity on its volume, so that every name of one folder (another
// case, a drive letter or a share) meets the same mutex. Local to the
// session, as the runs that write a user's files are.
inline std::wstring FolderLockName(const BY_HANDLE_FILE_INFORMATION& identity) {
    wchar_t name[64];
    std::swprintf(name, 64, L"Local\\orbelle-folder-%08lx-%08lx%08lx", identity.dwVolumeSerialNumber,
                  identity.nFileIndexHigh, identity.nFileIndexLow);
    return name;
}

}  // namespace orbelle
