#include "FolderWalk.h"

#include "FileError.h"
#include "FileIO.h"

#include <cerrno>
#include <climits>
#include <utility>
#include <vector>

#include <fcntl.h>

namespace orbelle {
namespace {

constexpr int kMostLinks = 40;  // as many as the kernel follows in one path

class Walk {
public:
    explicit Walk(const std::filesystem::path& shown) : shown_(shown) {}

    // Follows the path from the folder here, shown as shownHere; last: the
    // path's last name is the folder the walk is for.
    Descriptor Follow(Descriptor here, const std::filesystem::path& path, std::filesystem::path shownHere,
                      bool last) {
        if (path.is_absolute()) {
            here = Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            shownHere = "/";
            if (here.get() < 0) return Fail(errno, last);
        }
        std::vector<std::filesystem::path> names;
        for (const std::filesystem::path& name : path.relative_path()) {
            if (!name.empty() && name != ".") names.push_back(name);
        }
        for (std::size_t i = 0; i < names.size() && here.get() >= 0; ++i) {
            shownHere /= names[i];
            here = Step(std::move(here), names[i], shownHere, last && i + 1 == names.size());
        }
        return here;
    }

    Descriptor Fail(int error, bool last) {
        switch (error) {
        case ENOTDIR:
            if (last) return Refuse(error, '"' + FullPath(shown_) + "\" is not a folder");
            [[fallthrough]];  // a file on the way: no such folder
        case ENOENT:
            return Refuse(error, "The folder \"" + FullPath(shown_) + "\" does not exist");
        case ENAMETOOLONG:
            return Refuse(error, "The folder's path is longer than the system allows");
        default:
            return Refuse(error, Reason(error));
        }
    }

    WalkedFolder& Result() { return result_; }
    WalkedFolder TakeResult() { return std::move(result_); }

private:
    // One name: a folder is entered, a link followed from the folder it lies in.
    Descriptor Step(Descriptor here, const std::filesystem::path& name, const std::filesystem::path& shownName,
                    bool last) {
        Descriptor next(::openat(here.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (next.get() < 0 || ::fstat(next.get(), &info) != 0) return Fail(errno, last);
        if (S_ISDIR(info.st_mode)) return next;
        if (!S_ISLNK(info.st_mode)) return Fail(ENOTDIR, last);
        struct stat folder {};
        if (::fstat(here.get(), &folder) != 0) return Fail(errno, last);
        if (!MayFollow(folder, info)) {
            result_.linkRefused = true;
            return Refuse(EPERM, RefusedLinkReason(shownName));
        }
        std::filesystem::path target;
        if (++links_ > kMostLinks) return Fail(ELOOP, last);
        if (!ReadLinkAt(next.get(), target)) return Fail(errno, last);
        return Follow(std::move(here), target, shownName.parent_path(), last);
    }

    Descriptor Refuse(int error, std::string why) {
        result_.error = error;
        result_.why = std::move(why);
        return Descriptor();
    }

    const std::filesystem::path& shown_;
    int links_ = 0;
    WalkedFolder result_;
};

}  // namespace

std::filesystem::path ShownFolder(const std::filesystem::path& shownBase, const std::filesystem::path& folder) {
    return folder.is_absolute() ? folder : shownBase / folder;
}

bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

std::string RefusedLinkReason(const std::filesystem::path& link) {
    return '"' + FullPath(link) + "\" is another user's link in a folder that everyone may write, which is not followed";
}

bool ReadLinkAt(int fd, std::filesystem::path& target) {
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(fd, "", text, sizeof text);
    if (length < 0) return false;
    if (std::size_t(length) == sizeof text) {
        errno = ENAMETOOLONG;
        return false;
    }
    target = std::string(text, std::size_t(length));
    return true;
}

WalkedFolder WalkToFolder(int base, const std::filesystem::path& shownBase, const std::filesystem::path& folder) {
    const std::filesystem::path shown = ShownFolder(shownBase, folder);
    Walk walk(shown);
    // The kernel would refuse such a path at once; a walk would not.
    if (folder.native().size() >= PATH_MAX) {
        walk.Fail(ENAMETOOLONG, true);
        return walk.TakeResult();
    }
    Descriptor start(::openat(base, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (start.get() < 0) {
        walk.Fail(errno, true);
        return walk.TakeResult();
    }
    Descriptor reached = walk.Follow(std::move(start), folder, shownBase, true);
    WalkedFolder& result = walk.Result();
    if (reached.get() >= 0 && ::fstat(reached.get(), &result.info) != 0) walk.Fail(errno, true);
    if (result.error == 0) result.fd = std::move(reached);
    return walk.TakeResult();
}

}  // namespace orbelle
