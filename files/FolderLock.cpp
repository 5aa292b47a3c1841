#include "FolderLock.h"

#include "UnfinishedFile.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbelle {
namespace {

// The folders this process holds, by device and inode, with how many holds
// each has: flock on a second descriptor would make a call inside another
// wait for ever for the outer one.
struct Held {
    int fd;
    int holds;
};

std::mutex& HeldMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<dev_t, ino_t>, Held>& HeldFolders() {
    static std::map<std::pair<dev_t, ino_t>, Held> folders;
    return folders;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? "." : folder;
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) return;
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return;
    }
    folder_ = {info.st_dev, info.st_ino};
    {
        const std::lock_guard guard(HeldMutex());
        if (const auto held = HeldFolders().find(folder_); held != HeldFolders().end()) {
            ++held->second.holds;
            holding_ = true;
            ::close(fd);
            return;
        }
    }
    int result;
    do { result = ::flock(fd, LOCK_EX); } while (result != 0 && errno == EINTR);
    if (result != 0) {  // a file system without locks: written as if held
        ::close(fd);
        return;
    }
    {
        const std::lock_guard guard(HeldMutex());
        HeldFolders()[folder_] = {fd, 1};
    }
    holding_ = true;
    RemoveUnfinishedFiles(where);
}

FolderLock::~FolderLock() {
    if (!holding_) return;
    const std::lock_guard guard(HeldMutex());
    const auto held = HeldFolders().find(folder_);
    if (--held->second.holds > 0) return;
    ::close(held->second.fd);  // lets the next run in
    HeldFolders().erase(held);
}

}  // namespace orbelle
