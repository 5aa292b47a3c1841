#include "UnfinishedFile.h"

#include "FileError.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace orbelle {
namespace {

bool LockWithoutWaiting(int fd) {
    int result;
    do { result = ::flock(fd, LOCK_EX | LOCK_NB); } while (result != 0 && errno == EINTR);
    return result == 0;
}

// A name no other file of the folder has yet, as far as O_EXCL finds: the
// process and a count, which a killed run's leftovers may share.
std::string NextName() {
    static std::atomic<unsigned> count = 0;
    return std::string(kUnfinishedPrefix) + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

// Creates and locks a new file beside the target. The lock is taken only
// after the file exists, so RemoveUnfinishedFiles of another run may take
// that moment to remove it; a file that lost its name so is left for another.
// The folder is the target's text up to its last slash: taken apart as a
// path, it cost more than the rest of a file's write.
int CreateLocked(const std::filesystem::path& target, std::filesystem::path& path, struct stat& info) {
    const std::string& text = target.native();
    const std::string folder = text.substr(0, text.rfind('/') + 1);  // "" for a bare name
    for (int attempt = 0; attempt < 100; ++attempt) {
        path = folder + NextName();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        if (LockWithoutWaiting(fd) && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

UnfinishedFile::UnfinishedFile(const std::filesystem::path& target)
    : target_(target), file_(CreateLocked(target, path_, made_)) {
    if (file_.get() < 0) ThrowFileError("Cannot create file", target_, errno);
}

UnfinishedFile::~UnfinishedFile() {
    if (!inPlace_) ::unlink(path_.c_str());
}

void UnfinishedFile::PutInPlace(bool replacing) {
    // Renamed while still open and locked: until then it is never taken for
    // a killed run's leftover. An existing file is swapped with it rather
    // than renamed over: ext4 writes a file renamed over another out to disk
    // at once, which cost a tile set several times its own time; the old
    // file, now under this one's name, is removed right after.
    if (replacing && ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_EXCHANGE) == 0) {
        inPlace_ = true;
        ::unlink(path_.c_str());
    } else if (::rename(path_.c_str(), target_.c_str()) == 0) {
        inPlace_ = true;
    } else {
        ThrowFileError("Cannot create file", target_, errno);
    }
    if (file_.Release() != 0) ThrowWriteError(target_, errno);
}

void RemoveUnfinishedFiles(const std::filesystem::path& folder) {
    DIR* listing = ::opendir(folder.empty() ? "." : folder.c_str());
    if (listing == nullptr) return;
    const int folderFd = ::dirfd(listing);
    // One thread reads this listing; readdir_r is deprecated.
    // cppcheck-suppress readdirCalled
    while (const dirent* entry = ::readdir(listing)) {
        if (!std::string_view(entry->d_name).starts_with(kUnfinishedPrefix)) continue;
        const Descriptor file(::openat(folderFd, entry->d_name,
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        // A file still locked is being written right now.
        if (file.get() >= 0 && LockWithoutWaiting(file.get())) ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(listing);
}

}  // namespace orbelle
