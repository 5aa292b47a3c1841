#pragma once

#include "Descriptor.h"

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace orbelle {

// The kernel's rule for links in shared folders (protected_symlinks), kept
// whether or not this system has it on: in a sticky folder that everyone may
// write, a link is followed only by its owner, or when the folder's owner
// made it. Anyone else's link there may lead root's run anywhere.
bool MayFollow(const struct stat& folder, const struct stat& link);

// The words for a link that MayFollow refuses, naming it as shown.
std::string RefusedLinkReason(const std::filesystem::path& link);

// A folder reached by FolderWalk, or why it could not be.
struct WalkedFolder {
    Descriptor fd;       // O_PATH: enough to make, name and look at files in it
    struct stat info {};
    int error = 0;       // 0 once reached
    std::string why;     // the words for the error, naming the folder as shown
    bool linkRefused = false;  // the error is a link that MayFollow refused
};

// Opens the folder at the path, relative to base (a folder's descriptor, or
// AT_FDCWD), which is shown as shownBase ("" for the current folder), one
// name at a time, the way the kernel resolves a path, but
// with every link on the way checked by MayFollow before it is followed.
// Each name is opened without following it and a link is read through that
// very descriptor, so no link can be swapped in between the check and its
// use. The folder is named as ShownFolder shows it in the words of a
// failure:
// "The folder "<full path>" does not exist", ""<full path>" is not a
// folder", "The folder's path is longer than the system allows", a refused
// link's reason, or the system's reason.
WalkedFolder WalkToFolder(int base, const std::filesystem::path& shownBase, const std::filesystem::path& folder);

// How a folder reached from base is shown: as given when absolute.
std::filesystem::path ShownFolder(const std::filesystem::path& shownBase, const std::filesystem::path& folder);

// Reads the target of the link open at fd (O_PATH | O_NOFOLLOW); returns
// false with errno set where it cannot.
bool ReadLinkAt(int fd, std::filesystem::path& target);

}  // namespace orbelle
