// The output folder on Linux and other POSIX systems: every call relative to
// an open folder, each folder reached one name at a time, and links followed
// as the kernel's rule for shared folders allows.
#include "OutputFolder.h"

#include "ExtendedAttributes.h"
#include "FileError.h"
#include "FileIO.h"
#include "FolderLock.h"
#include "FolderWalk.h"
#include "OrbelleError.h"
#include "UnfinishedFile.h"
#include "WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace orbelle {

namespace {

constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

// One folder of the run, open, and held where the file system allows.
struct Held {
    Descriptor fd;  // read-only; O_PATH where it may be written but not listed
    struct stat info {};
    std::filesystem::path path;  // as given, for messages and reports
    std::filesystem::path file;  // the first file of the run in it, which a failure to hold it names
    std::string why;             // why it could not be opened, if it could not

    bool IsOpen() const { return fd.get() >= 0; }
    auto Identity() const { return std::tie(info.st_dev, info.st_ino); }
};

// A folder that one may write but not list still takes files, unlocked.
Descriptor Listable(Descriptor folder) {
    Descriptor listing(::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return listing.get() >= 0 || errno != EACCES ? std::move(listing) : std::move(folder);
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

// Reads the link at the name through a descriptor of the link itself, so
// that the link MayFollow allows is the link read. Its errors name the file
// asked for; "It is another user's link ..." where the link is that file.
std::filesystem::path ReadTheLink(const Held& folder, const std::string& name, const std::filesystem::path& shown,
                                  const std::filesystem::path& linkShown) {
    Descriptor link(::openat(folder.fd.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (link.get() < 0 || ::fstat(link.get(), &info) != 0) ThrowFileError(kCannotCreate, shown, errno);
    if (!S_ISLNK(info.st_mode)) return name;  // changed meanwhile: looked at again
    if (!MayFollow(folder.info, info)) {
        ThrowFileError(kCannotCreate, shown,
                       linkShown == shown
                           ? "It is another user's link in a folder that everyone may write, which is not followed"
                           : RefusedLinkReason(linkShown));
    }
    std::filesystem::path target;
    if (!ReadLinkAt(link.get(), target)) ThrowFileError(kCannotCreate, shown, errno);
    return target;
}

// A device or a pipe takes the bytes as it gets them, and may not hold the
// run: opened without blocking, so that a named pipe with no reader fails at
// once, and written with a bound on each wait for room.
void WriteDirectly(int folder, const std::string& name, const std::filesystem::path& shown,
                   std::span<const std::uint8_t> bytes) {
    Descriptor file(::openat(folder, name.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) ThrowFileError(kCannotCreate, shown, errno);
    if (const int error = WriteAll(file.get(), bytes, OutputFolder::kLongestWait); error != 0) {
        if (error != ETIMEDOUT) ThrowWriteError(shown, error);
        ThrowWriteError(shown, "Nothing has taken its bytes for " +
                                   std::to_string(OutputFolder::kLongestWait.count()) + " seconds");
    }
    if (file.Release() != 0) ThrowWriteError(shown, errno);
}

// The extended attributes of the file to be replaced, its ACL among them,
// read through a descriptor opened for that alone: for reading, or for
// writing where the user may only write it.
void CarryAttributesOf(int folder, const std::string& name, int to, const std::filesystem::path& shown) {
    constexpr int kHow = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder, name.c_str(), O_RDONLY | kHow);
    if (fd < 0 && errno == EACCES) fd = ::openat(folder, name.c_str(), O_WRONLY | kHow);
    const Descriptor from(fd);
    struct stat info {};
    if (fd < 0 && errno == ENOENT) return;  // gone meanwhile: a new name
    if (fd < 0 || ::fstat(fd, &info) != 0) ThrowFileError(kCannotCreate, shown, errno);
    if (S_ISREG(info.st_mode)) CarryExtendedAttributes(fd, to, shown);
}

// The new file takes the old one's owner, where the system allows (root
// writing a user's page), its extended attributes, and then its
// permissions, which a change of owner may clear.
void KeepWhatGuardedIt(int folder, const std::string& name, const UnfinishedFile& file, const struct stat& old,
                       const std::filesystem::path& shown) {
    const struct stat& made = file.made();
    if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
        (void)::fchown(file.fd(), old.st_uid, old.st_gid);
    }
    CarryAttributesOf(folder, name, file.fd(), shown);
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
    if (old != nullptr) KeepWhatGuardedIt(folder, name, file, *old, shown);
    file.Write(bytes);
    NotifyFileStep(FileStep::Written, shown);
    file.Close();
    file.PutInPlace(name, old != nullptr);
    NotifyFileStep(FileStep::PutInPlace, shown);
}

}  // namespace

struct OutputFolder::Run {
    std::vector<std::unique_ptr<Held>> held;
    // Once the folders named at the start are held, each further one that a
    // link leads to is held as it is reached.
    bool started = false;

    // Opens the folder at the path relative to base, shown as shownBase, one
    // name at a time (FolderWalk.h); each folder is kept once. Its errors
    // name the file it is for; without one, a folder that cannot be opened
    // is kept to fail each write into it.
    Held& Open(int base, const std::filesystem::path& shownBase, const std::filesystem::path& folder,
               const std::filesystem::path* file) {
        WalkedFolder walked = WalkToFolder(base, shownBase, folder);
        auto opened = std::make_unique<Held>();
        opened->path = ShownFolder(shownBase, folder);
        opened->file = file != nullptr ? *file : opened->path;
        if (walked.error == 0) {
            opened->fd = Listable(std::move(walked.fd));
            if (!opened->IsOpen()) {
                walked.error = errno;
                walked.why = Reason(errno);
            }
        }
        if (!opened->IsOpen()) {
            if (file != nullptr) ThrowFileError(kCannotCreate, *file, walked.why);
            // The system's words, as creating a file in it would give them.
            opened->why = walked.linkRefused ? walked.why : Reason(walked.error);
            return *held.emplace_back(std::move(opened));
        }
        opened->info = walked.info;
        for (const std::unique_ptr<Held>& other : held) {
            if (other->IsOpen() && other->Identity() == opened->Identity()) return *other;
        }
        if (started) Lock(*opened);
        return *held.emplace_back(std::move(opened));
    }

    // Holds every folder opened so far in the order of their identities,
    // which every run takes: no two runs can each hold what the other
    // waits for.
    void LockAll() {
        std::vector<Held*> order;
        for (const std::unique_ptr<Held>& folder : held) {
            if (folder->IsOpen()) order.push_back(folder.get());
        }
        std::sort(order.begin(), order.end(), [](const Held* a, const Held* b) { return a->Identity() < b->Identity(); });
        for (Held* folder : order) Lock(*folder);
        started = true;
    }

    static void Lock(Held& folder) {
        const auto waiting = [&folder] { NotifyWaiting(folder.path); };
        if (LockFolder(folder.fd.get(), folder.info, kLongestWait, waiting, folder.path, folder.file)) {
            RemoveUnfinishedFiles(folder.fd.get());
        }
    }

    // Where the file of the name in the folder is, links at the name
    // followed into the folders they lead to, which are held with the rest:
    // the folder, the name there, and what stands at it (st_mode 0 for
    // nothing). Errors name the file as shown; a look that fails is no error
    // while only looking ahead, as the write will look again.
    struct Place {
        Held* folder;
        std::string name;
        struct stat found {};
    };
    Place Locate(Held& start, std::string name, const std::filesystem::path& shown, bool lookingAhead) {
        Place place{&start, std::move(name)};
        for (int links = 0;; ++links) {
            if (::fstatat(place.folder->fd.get(), place.name.c_str(), &place.found, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT && !lookingAhead) ThrowFileError(kCannotCreate, shown, errno);
                place.found = {};
                return place;
            }
            if (!S_ISLNK(place.found.st_mode)) return place;
            if (links == kMostLinks) ThrowFileError(kCannotCreate, shown, ELOOP);
            const std::filesystem::path target =
                ReadTheLink(*place.folder, place.name, shown, place.folder->path / place.name);
            place.name = target.has_filename() ? target.filename().string() : ".";  // "dir/" names a folder
            if (target.has_parent_path()) {
                place.folder = &Open(place.folder->fd.get(), place.folder->path, target.parent_path(), &shown);
            }
        }
    }

    void WriteIn(Held& start, const std::string& name, const std::filesystem::path& shown,
                 std::span<const std::uint8_t> bytes) {
        if (!start.IsOpen()) ThrowFileError(kCannotCreate, shown, start.why);
        const Place place = Locate(start, name, shown, false);
        const int folder = place.folder->fd.get();
        const mode_t mode = place.found.st_mode;
        if (mode == 0) return WriteHere(folder, place.name, nullptr, shown, bytes);
        if (S_ISREG(mode)) return WriteHere(folder, place.name, &place.found, shown, bytes);
        if (S_ISDIR(mode)) ThrowFileError(kCannotCreate, shown, EISDIR);
        // A device or pipe, named as itself: the file that fails.
        WriteDirectly(folder, place.name, place.folder->path / place.name, bytes);
        NotifyFileStep(FileStep::PutInPlace, shown);
    }
};

OutputFolder::OutputFolder(const std::filesystem::path& folder) : OutputFolder() {
    run_->Open(AT_FDCWD, "", folder, nullptr);
    run_->LockAll();
}

OutputFolder OutputFolder::ForFiles(std::span<const std::filesystem::path> files) {
    OutputFolder run;
    Held* folder = nullptr;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path& file = files[i];
        if (i == 0 || file.parent_path() != files[i - 1].parent_path()) {
            folder = &run.run_->Open(AT_FDCWD, "", file.parent_path(), &file);
            RefuseALongName(folder->fd.get(), file);
        }
        run.run_->Locate(*folder, file.filename().native(), file, true);
    }
    run.run_->LockAll();
    return run;
}

OutputFolder::OutputFolder() : run_(std::make_unique<Run>()) {}
OutputFolder::OutputFolder(OutputFolder&&) noexcept = default;
OutputFolder::~OutputFolder() = default;  // closing each folder lets the next run in

const std::filesystem::path& OutputFolder::Path() const { return run_->held.front()->path; }

void OutputFolder::Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) {
    run_->WriteIn(*run_->held.front(), name.native(), PathOf(name), bytes);
}

void OutputFolder::WriteFileText(const std::filesystem::path& file, std::string_view text) {
    Held& folder = run_->Open(AT_FDCWD, "", file.parent_path(), &file);
    run_->WriteIn(folder, file.filename().native(), file, BytesOf(text));
}

}  // namespace orbelle
