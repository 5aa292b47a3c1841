#pragma once

#include "WindowsHandle.h"

#include <string>

#include <windows.h>

namespace orbelle {

// How many times a folder's mutex has changed hands while some run waited
// for it, shared by the runs through a small named memory section beside the
// mutex: a run that waits behind others gives up only when one holder has
// kept the folder for the whole bound, not when the queue ahead is long.
// Windows cannot say who owns a mutex. Without the section (out of memory)
// the count stays 0 and the bound is for the whole wait.
class FolderTurns {
public:
    explicit FolderTurns(const std::wstring& lockName)
        : section_(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LONG),
                                      (lockName + L"-turns").c_str())),
          count_(section_.Valid() ? static_cast<volatile LONG*>(
                                        MapViewOfFile(section_.Get(), FILE_MAP_ALL_ACCESS, 0, 0, sizeof(LONG)))
                                  : nullptr) {}
    ~FolderTurns() {
        if (count_ != nullptr) UnmapViewOfFile(const_cast<LONG*>(count_));
    }
    FolderTurns(const FolderTurns&) = delete;
    FolderTurns& operator=(const FolderTurns&) = delete;

    LONG Now() const { return count_ != nullptr ? InterlockedCompareExchange(count_, 0, 0) : 0; }
    // Called by the run that has just taken the folder.
    void Taken() {
        if (count_ != nullptr) InterlockedIncrement(count_);
    }

private:
    WindowsHandle section_;
    volatile LONG* count_;
};

}  // namespace orbelle
