#include "FileIO.h"

#include "Descriptor.h"
#include "FileError.h"
#include "OrbelleError.h"
#include "UnfinishedFile.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbelle {
namespace {

// Writes every byte; on failure returns the error, else 0.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

FileStepObserver& Observer() {
    static FileStepObserver observer;
    return observer;
}

void Observe(FileStep step, const std::filesystem::path& path) {
    if (Observer()) Observer()(step, path);
}

// The name that a write replaces: the path itself, or the file its symbolic
// link names, followed link by link, with what lstat says of it. Sets errno
// and returns false when there is nothing there (ENOENT: a new file) or it
// cannot be looked at.
bool Destination(std::filesystem::path& path, struct stat& info) {
    for (int links = 0; links < 40; ++links) {
        if (::lstat(path.c_str(), &info) != 0) return false;
        if (!S_ISLNK(info.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
        if (length < 0 || std::size_t(length) == sizeof target) return false;
        const std::filesystem::path next(std::string(target, std::size_t(length)));
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return false;
}

// A device or a pipe takes the bytes as it gets them, as before.
void WriteDirectly(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Without blocking, so that a named pipe with no reader fails at once
    // instead of stalling the open; then waiting for room, as a file does.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 || ::fcntl(file.get(), F_SETFL, 0) != 0) {
        ThrowFileError("Cannot create file", path, errno);
    }
    if (const int error = WriteAll(file.get(), bytes); error != 0) ThrowWriteError(path, error);
    if (file.Release() != 0) ThrowWriteError(path, errno);
}

// The new file takes the old one's owner, where the system allows (root
// writing a user's page), and then its permissions, which a change of owner
// may clear.
void KeepOwnerAndMode(const UnfinishedFile& file, const struct stat& old, const std::filesystem::path& path) {
    const struct stat& made = file.made();
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        (void)::fchown(file.fd(), old.st_uid, old.st_gid);
    }
    if ((made.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(file.fd(), old.st_mode & 07777) != 0) {
        ThrowFileError("Cannot create file", path, errno);
    }
}

}  // namespace

void SetFileStepObserver(FileStepObserver observer) { Observer() = std::move(observer); }

std::string FullPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return (full.empty() ? path : full.lexically_normal()).string();
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path destination = path;
    struct stat old {};
    const bool replacing = Destination(destination, old);
    if (!replacing && errno != ENOENT) ThrowFileError("Cannot create file", path, errno);
    if (replacing && S_ISDIR(old.st_mode)) ThrowFileError("Cannot create file", path, EISDIR);
    if (replacing && !S_ISREG(old.st_mode)) {
        WriteDirectly(destination, bytes);
        Observe(FileStep::PutInPlace, path);
        return;
    }
    // Renaming would replace a file that its owner made read-only, or that
    // this user may not write; it is refused as opening it would be.
    if (replacing && ::faccessat(AT_FDCWD, destination.c_str(), W_OK, AT_EACCESS) != 0) {
        ThrowFileError("Cannot create file", path, errno);
    }
    UnfinishedFile file(destination);
    Observe(FileStep::Created, path);
    if (replacing) KeepOwnerAndMode(file, old, path);
    if (const int error = WriteAll(file.fd(), bytes); error != 0) ThrowWriteError(path, error);
    Observe(FileStep::Written, path);
    file.PutInPlace(replacing);
    Observe(FileStep::PutInPlace, path);
}

Bytes ReadWholeFile(const std::filesystem::path& path) {
    // Without blocking, so that a named pipe cannot stall the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) ThrowFileError("Cannot open file", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError("Cannot open file", path, errno);
    if (S_ISDIR(info.st_mode)) ThrowFileError("Cannot open file", path, EISDIR);
    // Every file read is one written before; a device or pipe in its place
    // could go on for ever.
    if (!S_ISREG(info.st_mode)) ThrowFileError("Cannot open file", path, EINVAL);

    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw OrbelleError("Stream read error");
        if (got == 0) break;  // cut short since it was opened
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    (void)file.Release();
    Observe(FileStep::Read, path);
    return bytes;
}

}  // namespace orbelle
