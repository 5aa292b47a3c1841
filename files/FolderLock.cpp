#include "FolderLock.h"

#include "FileError.h"
#include "FileIO.h"
#include "FlockWaiter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

#include <dirent.h>
#include <sys/file.h>
#include <sys/sysmacros.h>

namespace orbelle {
namespace {

enum class Try { Taken, Busy, NoLocks };

// How often a waiting run looks at who holds the folder; a holder keeps it
// at most this much longer than the bound before the run gives up.
constexpr std::chrono::milliseconds kLookAtTheHolder{500};

// ENOLCK, EOPNOTSUPP, EINVAL: no locks there; EBADF on NFS, where an
// exclusive lock needs a file open for writing, which a folder never is, and
// on a folder open only to be searched (O_PATH).
Try TryLock(int fd) {
    int result;
    do { result = ::flock(fd, LOCK_EX | LOCK_NB); } while (result != 0 && errno == EINTR);
    if (result == 0) return Try::Taken;
    return errno == EWOULDBLOCK ? Try::Busy : Try::NoLocks;
}

// How the system's lists of locks name a file: "08:01:1234".
std::string LockedFileId(const struct stat& info) {
    char id[64];
    std::snprintf(id, sizeof id, " %02x:%02x:%lu ", ::major(info.st_dev), ::minor(info.st_dev),
                  static_cast<unsigned long>(info.st_ino));
    return id;
}

// The pid of the first flock on the file in a list of locks, or "".
std::string FlockHolderIn(std::istream& locks, const std::string& id) {
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; "1: -> FLOCK ..." waits.
        if (line.find(" FLOCK ") == std::string::npos || line.find("->") != std::string::npos) continue;
        const std::size_t at = line.find(id);
        if (at == std::string::npos) continue;
        const std::size_t start = line.rfind(' ', at - 1);
        return line.substr(start + 1, at - start - 1);
    }
    return {};
}

// Whether one of this process's descriptors other than fd holds the lock:
// each descriptor's information lists the locks held through it.
bool HeldThroughAnotherDescriptor(int fd, const std::string& id) {
    DIR* listing = ::opendir("/proc/self/fdinfo");
    if (listing == nullptr) return false;
    bool held = false;
    // One thread reads this listing; readdir_r is deprecated.
    // cppcheck-suppress readdirCalled
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.' || std::to_string(fd) == entry->d_name) continue;
        std::ifstream info(std::string("/proc/self/fdinfo/") + entry->d_name);
        if (!FlockHolderIn(info, id).empty()) {
            held = true;
            break;
        }
    }
    ::closedir(listing);
    return held;
}

// When the folder's list of names last changed, as each file put in place
// changes it.
using Changes = std::pair<std::int64_t, std::int64_t>;
Changes ChangesOf(int fd) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) return {};
    return {now.st_mtim.tv_sec, now.st_mtim.tv_nsec};
}

}  // namespace

std::string LockHolder(const struct stat& info) {
    std::ifstream locks("/proc/locks");
    const std::string pid = FlockHolderIn(locks, LockedFileId(info));
    if (pid.empty()) return "another program";
    std::ifstream comm("/proc/" + pid + "/comm");
    std::string name;
    std::getline(comm, name);
    return "process " + pid + (name.empty() ? "" : " (" + name + ")");
}

bool LockFolder(int fd, const struct stat& info, std::chrono::seconds longest, const std::function<void()>& waiting,
                const std::filesystem::path& shown, const std::filesystem::path& file) {
    const Try result = TryLock(fd);
    if (result != Try::Busy) return result == Try::Taken;
    if (HeldThroughAnotherDescriptor(fd, LockedFileId(info))) return true;
    if (waiting) waiting();
    FlockWaiter waiter(fd);
    // The bound is for one holder: while others come and go, the runs ahead
    // are moving. Who holds it, and whether the folder changes, which shows
    // the runs' progress where the list of locks is cut short, as it is with
    // many waiting, are looked at between waits.
    std::string holder = LockHolder(info);
    Changes changes = ChangesOf(fd);
    auto giveUp = std::chrono::steady_clock::now() + longest;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        switch (waiter.WaitUntil(std::min(giveUp, now + kLookAtTheHolder))) {
        case FlockWaiter::Outcome::Taken: return true;
        case FlockWaiter::Outcome::Failed: ThrowFileError(kCannotCreate, file, Reason(waiter.Error()));
        case FlockWaiter::Outcome::Waiting: break;
        }
        std::string current = LockHolder(info);
        if (const Changes changed = ChangesOf(fd); current != holder || changed != changes) {
            holder = std::move(current);
            changes = changed;
            giveUp = std::chrono::steady_clock::now() + longest;
        } else if (std::chrono::steady_clock::now() >= giveUp) {
            ThrowFileError(kCannotCreate, file,
                           "The folder \"" + FullPath(shown) + "\" has been held by " + holder + " for " +
                               std::to_string(longest.count()) + " seconds");
        }
    }
}

}  // namespace orbelle
