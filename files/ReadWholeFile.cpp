#include "Descriptor.h"
#include "FileError.h"
#include "FileIO.h"
#include "OrbelleError.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbelle {

Bytes ReadWholeFile(const std::filesystem::path& path) {
    // Without blocking, so that a named pipe cannot stall the open.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) ThrowFileError(kCannotOpen, path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) ThrowFileError(kCannotOpen, path, errno);
    if (S_ISDIR(info.st_mode)) ThrowFileError(kCannotOpen, path, EISDIR);
    // Every file read is one written before; a device or pipe in its place
    // could go on for ever.
    if (!S_ISREG(info.st_mode)) ThrowFileError(kCannotOpen, path, EINVAL);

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
    NotifyFileStep(FileStep::Read, path);
    return bytes;
}

}  // namespace orbelle
