#include "FileIO.h"

#include "OrbelleError.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbelle {
namespace {

// The system's description of an error, without the trailing blanks, line
// ends and full stops that would clash with the message around it.
std::string Reason(int error) {
    std::string text = std::generic_category().message(error);
    while (!text.empty() && (text.back() == ' ' || text.back() == '.' ||
                             text.back() == '\r' || text.back() == '\n')) {
        text.pop_back();
    }
    return text;
}

[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& path, int error) {
    throw OrbelleError(std::string(what) + " \"" + FullPath(path) + "\". " + Reason(error));
}

// Closes the descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can be the first moment a delayed write error shows.
    int Release() { int result = ::close(fd_); fd_ = -1; return result; }

private:
    int fd_;
};

// Takes an advisory lock without waiting, so that two copies of the program
// never write one file at the same time or read a file half written.
bool Lock(int fd, int mode) {
    int result;
    do { result = ::flock(fd, mode | LOCK_NB); } while (result != 0 && errno == EINTR);
    return result == 0;
}

// Writes every byte, or returns how many were written before the failure.
std::size_t WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return done;
        done += static_cast<std::size_t>(written);
    }
    return done;
}

FileStepObserver& Observer() {
    static FileStepObserver observer;
    return observer;
}

void Observe(FileStep step, const std::filesystem::path& path) {
    if (Observer()) Observer()(step, path);
}

}  // namespace

void SetFileStepObserver(FileStepObserver observer) { Observer() = std::move(observer); }

std::string FullPath(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    return (full.empty() ? path : full.lexically_normal()).string();
}

void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Without blocking, so that a named pipe with no reader fails at once
    // instead of stalling the open; regular files take no notice of it.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0) ThrowFileError("Cannot create file", path, errno);
    if (!Lock(file.get(), LOCK_EX)) ThrowFileError("Cannot create file", path, errno);
    // The old content is written over and only then, where it was longer,
    // cut off. ext4 flushes a file to disk on close when it was truncated to
    // zero, and every change of length is a journalled inode update, so
    // cutting first made each tile write cost far more than it need.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError("Cannot create file", path, errno);
    // A pipe or device written to waits for room, as a file does.
    if (!S_ISREG(info.st_mode) && ::fcntl(file.get(), F_SETFL, 0) != 0) {
        ThrowFileError("Cannot create file", path, errno);
    }
    const std::size_t written = WriteAll(file.get(), bytes);
    // After a failure too: cut short, never new bytes followed by old ones.
    // Devices such as /dev/full have no length to cut.
    const bool cut = !S_ISREG(info.st_mode) || std::uint64_t(info.st_size) <= written ||
                     ::ftruncate(file.get(), static_cast<off_t>(written)) == 0;
    if (written < bytes.size() || !cut) throw OrbelleError("Stream write error");
    if (file.Release() != 0) throw OrbelleError("Stream write error");
    Observe(FileStep::Written, path);
}

Bytes ReadWholeFile(const std::filesystem::path& path) {
    // Without blocking, so that a named pipe cannot stall the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) ThrowFileError("Cannot open file", path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError("Cannot open file", path, errno);
    if (S_ISDIR(info.st_mode)) ThrowFileError("Cannot open file", path, EISDIR);
    // Every file read back is one written before; a device or pipe in its
    // place could go on for ever.
    if (!S_ISREG(info.st_mode)) ThrowFileError("Cannot open file", path, EINVAL);
    if (!Lock(file.get(), LOCK_SH)) ThrowFileError("Cannot open file", path, errno);

    Bytes bytes(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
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
