#include "UnfinishedFile.h"

#include "FileError.h"
#include "WriteAll.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace orbelle {
namespace {

// A name no other file of the folder has yet, as far as O_EXCL finds: the
// process and a count, which a killed run's leftovers may share.
std::string NextName() {
    static std::atomic<unsigned> count = 0;
    return std::string(kUnfinishedPrefix) + std::to_string(::getpid()) + "-" + std::to_string(count++);
}

int Create(int folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = NextName();
        const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;  // errno is EEXIST
}

}  // namespace

UnfinishedFile::UnfinishedFile(int folder, const std::filesystem::path& shown)
    : folder_(folder), shown_(shown), file_(Create(folder, name_)) {
    if (file_.get() < 0) ThrowFileError(kCannotCreate, shown_, errno);
    if (::fstat(file_.get(), &made_) != 0) {
        const int error = errno;
        (void)::unlinkat(folder_, name_.c_str(), 0);  // no destructor runs for it
        ThrowFileError(kCannotCreate, shown_, error);
    }
}

UnfinishedFile::~UnfinishedFile() {
    if (!named_) (void)::unlinkat(folder_, name_.c_str(), 0);
}

void UnfinishedFile::Write(std::span<const std::uint8_t> bytes) {
    if (const int error = WriteAll(file_.get(), bytes); error != 0) ThrowWriteError(shown_, error);
}

void UnfinishedFile::Close() {
    // Some file systems (NFS) report a write error only here.
    if (file_.Release() != 0) ThrowWriteError(shown_, errno);
}

void UnfinishedFile::PutInPlace(const std::string& name, bool replacing) {
    // An existing file is swapped with this one rather than renamed over:
    // ext4 writes a file renamed over another out to disk at once, which cost
    // a tile set several times its own time. The old file, now under this
    // one's hidden name, is removed right after. A new name is taken only
    // while it is free. Where the name changed meanwhile the other way is
    // tried; where the system has neither, a plain rename.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const unsigned how = replacing ? RENAME_EXCHANGE : RENAME_NOREPLACE;
        if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), how) == 0) {
            named_ = true;
            if (replacing) RemoveTheOldFile(name);
            return;
        }
        if (errno == EINVAL || errno == ENOSYS) break;
        if (errno != (replacing ? ENOENT : EEXIST)) ThrowFileError(kCannotCreate, shown_, errno);
        replacing = !replacing;
    }
    // Without renameat2: a folder at the name is still refused (EISDIR).
    if (::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) {
        ThrowFileError(kCannotCreate, shown_, errno);
    }
    named_ = true;
}

void UnfinishedFile::RemoveTheOldFile(const std::string& name) {
    // What the exchange put aside is what stood at the name at that moment:
    // anything but a file (a folder made there since it was looked at) goes
    // back at once, and this file is removed instead.
    struct stat old {};
    if (::fstatat(folder_, name_.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(old.st_mode)) {
        if (::renameat2(folder_, name_.c_str(), folder_, name.c_str(), RENAME_EXCHANGE) == 0) named_ = false;
        if (S_ISDIR(old.st_mode)) ThrowFileError(kCannotCreate, shown_, EISDIR);
        ThrowFileError(kCannotCreate, shown_, "It is not a regular file");
    }
    // Fails on a folder, which is never removed so; a file left by a failure
    // here is removed by the next run that holds the folder.
    (void)::unlinkat(folder_, name_.c_str(), 0);
}

void RemoveUnfinishedFiles(int folder) {
    // A descriptor of its own, so that the listing's position is its own.
    const int listingFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) return;
    DIR* listing = ::fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return;
    }
    // One thread reads this listing; readdir_r is deprecated.
    // cppcheck-suppress readdirCalled
    while (const dirent* entry = ::readdir(listing)) {
        // Without AT_REMOVEDIR: a folder of that name is never removed.
        if (std::string_view(entry->d_name).starts_with(kUnfinishedPrefix)) {
            (void)::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

}  // namespace orbelle
