// The output folder on Linux and other POSIX systems: every call relative to
// the one open folder, and links followed as the kernel would follow them.
#include "OutputFolder.h"

#include "FileError.h"
#include "FileIO.h"
#include "OrbelleError.h"
#include "UnfinishedFile.h"
#include "WriteAll.h"

#include <cerrno>
#include <climits>
#include <memory>
#include <string>
#include <vector>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orbelle {

namespace {

// One folder of the run, open, and held where the file system allows.
struct Held {
    Held(int descriptor, std::filesystem::path shown) : fd(descriptor), path(std::move(shown)) {}
    Descriptor fd;
    struct stat info {};
    std::filesystem::path path;  // as given, for messages and reports
    int error = 0;               // why it could not be opened, if it could not
};

constexpr const char* kCannotCreate = "Cannot create file";
constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

// Opens a folder relative to base (a folder's descriptor or AT_FDCWD) and
// looks at it. On failure returns -1 and sets error to the system's error
// and why to the words for it, with the folder named as shown.
int OpenFolder(int base, const std::filesystem::path& folder, const std::filesystem::path& shown,
               struct stat& info, int& error, std::string& why) {
    const char* where = folder.empty() ? "." : folder.c_str();
    int fd = ::openat(base, where, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder one may write but not list still takes files, unlocked.
    if (fd < 0 && errno == EACCES) fd = ::openat(base, where, O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::fstat(fd, &info) == 0) return fd;
    error = errno;
    if (fd >= 0) {
        ::close(fd);
        why = Reason(error);
    } else if (error == ENOTDIR && ::fstatat(base, where, &info, 0) == 0) {
        why = '"' + FullPath(shown) + "\" is not a folder";
    } else if (error == ENOENT || error == ENOTDIR) {
        why = "The folder \"" + FullPath(shown) + "\" does not exist";
    } else if (error == ENAMETOOLONG) {
        why = "The folder's path is longer than the system allows";
    } else {
        why = Reason(error);
    }
    return -1;
}

// Waits for the folder's lock; false where the file system has none (ENOLCK,
// EOPNOTSUPP, EINVAL; EBADF on NFS, where an exclusive lock needs a file
// open for writing, which a folder never is).
bool Lock(int fd) {
    int result;
    do { result = ::flock(fd, LOCK_EX); } while (result != 0 && errno == EINTR);
    return result == 0;
}

void RefuseALongName(int folder, const std::filesystem::path& file) {
    const std::size_t length = file.filename().native().size();
    const long longest = ::fpathconf(folder, _PC_NAME_MAX);
    if (longest > 0 && length > std::size_t(longest)) {
        ThrowFileError(kCannotCreate, file,
                       "Its name has " + std::to_string(length) + " bytes, more than the " +
                           std::to_string(longest) + " that the file system allows");
    }
}

// The kernel's rule for links in shared folders (protected_symlinks), kept
// whether or not this system has it on: in a sticky folder that everyone may
// write, a link is followed only by its owner, or when the folder's owner
// made it. Anyone else's link there may lead root's run anywhere.
void RefuseALinkNotToFollow(const struct stat& folder, const struct stat& link, const std::filesystem::path& shown) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
        ThrowFileError(kCannotCreate, shown,
                       "It is another user's link in a folder that everyone may write, which is not followed");
    }
}

std::filesystem::path ReadLink(int folder, const std::string& name, const std::filesystem::path& shown) {
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), target, sizeof target);
    if (length < 0) ThrowFileError(kCannotCreate, shown, errno);
    if (std::size_t(length) == sizeof target) ThrowFileError(kCannotCreate, shown, ENAMETOOLONG);
    return std::string(target, std::size_t(length));
}

// A device or a pipe takes the bytes as it gets them.
void WriteDirectly(int folder, const std::string& name, const std::filesystem::path& shown,
                   std::span<const std::uint8_t> bytes) {
    // Without blocking, so that a named pipe with no reader fails at once
    // instead of stalling the open; then waiting for room, as a file does.
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0 || ::fcntl(file.get(), F_SETFL, 0) != 0) ThrowFileError(kCannotCreate, shown, errno);
    if (const int error = WriteAll(file.get(), bytes); error != 0) ThrowWriteError(shown, error);
    if (file.Release() != 0) ThrowWriteError(shown, errno);
}

// The new file takes the old one's owner, where the system allows (root
// writing a user's page), and then its permissions, which a change of owner
// may clear.
void KeepOwnerAndMode(const UnfinishedFile& file, const struct stat& old, const std::filesystem::path& shown) {
    const struct stat& made = file.made();
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        (void)::fchown(file.fd(), old.st_uid, old.st_gid);
    }
    if ((made.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(file.fd(), old.st_mode & 07777) != 0) {
        ThrowFileError(kCannotCreate, shown, errno);
    }
}

// Puts the bytes in place whole under the name in the folder, where old is
// the regular file that stands there, or null for a new name.
void WriteHere(int folder, const std::string& name, const struct stat* old, const std::filesystem::path& shown,
               std::span<const std::uint8_t> bytes) {
    // Renaming would replace a file that its owner made read-only, or that
    // this user may not write; it is refused as opening it would be.
    if (old != nullptr && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) != 0) {
        ThrowFileError(kCannotCreate, shown, errno);
    }
    UnfinishedFile file(folder, shown);
    NotifyFileStep(FileStep::Created, shown);
    if (old != nullptr) KeepOwnerAndMode(file, *old, shown);
    file.Write(bytes);
    NotifyFileStep(FileStep::Written, shown);
    file.Close();
    file.PutInPlace(name, old != nullptr);
    NotifyFileStep(FileStep::PutInPlace, shown);
}

}  // namespace

struct OutputFolder::Run {
    std::vector<std::unique_ptr<Held>> held;

    // Opens the folder relative to base (a folder's descriptor or AT_FDCWD)
    // and holds it, unless it is one held already. Its errors name the
    // folder as shown, and the file if there is one; without a file, a
    // folder that cannot be opened is kept to fail each write into it.
    Held& Hold(int base, const std::filesystem::path& folder, const std::filesystem::path& shown,
               const std::filesystem::path* file) {
        struct stat info {};
        int error = 0;
        std::string why;
        auto opened = std::make_unique<Held>(OpenFolder(base, folder, shown, info, error, why), shown);
        opened->info = info;
        if (opened->fd.get() < 0) {
            if (file != nullptr) ThrowFileError(kCannotCreate, *file, why);
            opened->error = error;
            return *held.emplace_back(std::move(opened));
        }
        for (const std::unique_ptr<Held>& other : held) {
            if (other->fd.get() >= 0 && other->info.st_dev == info.st_dev && other->info.st_ino == info.st_ino) {
                return *other;
            }
        }
        if (Lock(opened->fd.get())) RemoveUnfinishedFiles(opened->fd.get());
        return *held.emplace_back(std::move(opened));
    }

    void WriteIn(Held& start, std::string name, const std::filesystem::path& shown,
                 std::span<const std::uint8_t> bytes) {
        if (start.fd.get() < 0) ThrowFileError(kCannotCreate, shown, start.error);
        Held* folder = &start;
        std::filesystem::path shownFolder = start.path;
        for (int links = 0;; ++links) {
            struct stat found {};
            if (::fstatat(folder->fd.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) ThrowFileError(kCannotCreate, shown, errno);
                return WriteHere(folder->fd.get(), name, nullptr, shown, bytes);
            }
            if (S_ISREG(found.st_mode)) return WriteHere(folder->fd.get(), name, &found, shown, bytes);
            if (S_ISDIR(found.st_mode)) ThrowFileError(kCannotCreate, shown, EISDIR);
            if (!S_ISLNK(found.st_mode)) {
                // A device or pipe, named as itself: the file that fails.
                WriteDirectly(folder->fd.get(), name, shownFolder / name, bytes);
                return NotifyFileStep(FileStep::PutInPlace, shown);
            }
            // A link: the file it names is written, in the folder it lies
            // in, which is held for the rest of the run like this one.
            if (links == kMostLinks) ThrowFileError(kCannotCreate, shown, ELOOP);
            RefuseALinkNotToFollow(folder->info, found, shown);
            const std::filesystem::path target = ReadLink(folder->fd.get(), name, shown);
            name = target.has_filename() ? target.filename().string() : ".";  // "dir/" names a folder
            if (!target.has_parent_path()) continue;
            shownFolder = target.is_absolute() ? target.parent_path() : shownFolder / target.parent_path();
            folder = &Hold(folder->fd.get(), target.parent_path(), shownFolder, &shown);
        }
    }
};

OutputFolder::OutputFolder(const std::filesystem::path& folder) : OutputFolder() {
    run_->Hold(AT_FDCWD, folder, folder, nullptr);
}

OutputFolder::OutputFolder() : run_(std::make_unique<Run>()) {}
OutputFolder::OutputFolder(OutputFolder&&) noexcept = default;
OutputFolder::~OutputFolder() = default;  // closing each folder lets the next run in

const std::filesystem::path& OutputFolder::Path() const { return run_->held.front()->path; }

void OutputFolder::Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) {
    run_->WriteIn(*run_->held.front(), name.native(), PathOf(name), bytes);
}

OutputFolder OutputFolder::ForFiles(std::span<const std::filesystem::path> files) {
    OutputFolder run;
    for (const std::filesystem::path& file : files) {
        if (&file != files.data() && file.parent_path() == files.front().parent_path()) continue;
        const Held& folder = run.run_->Hold(AT_FDCWD, file.parent_path(), file.parent_path(), &file);
        RefuseALongName(folder.fd.get(), file);
        // Asked again when it is written; here so that nothing is written first.
        struct stat found {};
        if (::fstatat(folder.fd.get(), file.filename().c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(found.st_mode)) {
            RefuseALinkNotToFollow(folder.info, found, file);
        }
    }
    return run;
}

void OutputFolder::WriteFileText(const std::filesystem::path& file, std::string_view text) {
    Held& folder = run_->Hold(AT_FDCWD, file.parent_path(), file.parent_path(), &file);
    run_->WriteIn(folder, file.filename().native(), file, BytesOf(text));
}

}  // namespace orbelle
