#pragma once

#include <filesystem>
#include <utility>

#include <sys/types.h>

namespace orbelle {

// Holds a folder for one run's set of files: another process that asks for
// the same folder waits until this one is done, so that two runs never mix
// their tile sets. It is an advisory lock on the folder itself, so no file
// is made for it. Asking again for a folder this process holds (a call
// inside another) just holds it on.
//
// The first hold in this process removes the files that killed runs left
// unfinished there. A folder that cannot be opened (missing, not readable)
// is not held; the writes into it say why they fail.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    std::pair<dev_t, ino_t> folder_{};  // the folder's device and inode
    bool holding_ = false;
};

}  // namespace orbelle
