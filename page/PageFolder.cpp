#include "PageFolder.h"

#include "FileError.h"
#include "FileIO.h"

#include <unistd.h>

#include <system_error>

namespace orbelle {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& pagePath, const std::string& why) {
    ThrowFileError("Cannot create file", pagePath, why);
}

std::filesystem::path FolderOf(const std::filesystem::path& pagePath) {
    return pagePath.has_parent_path() ? pagePath.parent_path() : std::filesystem::path(".");
}

// The longest file name the folder's file system holds, or 0 where it sets
// no limit or does not say.
long LongestName(const std::filesystem::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? longest : 0;
}

void RefuseALongName(const std::filesystem::path& pagePath) {
    const std::filesystem::path folder = FolderOf(pagePath);
    const std::size_t length = pagePath.filename().native().size();
    const long longest = LongestName(folder);
    if (longest > 0 && length > std::size_t(longest)) {
        Refuse(pagePath, "Its name has " + std::to_string(length) + " bytes, more than the " +
                             std::to_string(longest) + " that the file system allows");
    }
}

void RefuseAMissingFolder(const std::filesystem::path& pagePath) {
    const std::filesystem::path folder = FolderOf(pagePath);
    std::error_code unreadable;
    const std::filesystem::file_status status = std::filesystem::status(folder, unreadable);
    if (status.type() == std::filesystem::file_type::not_found) {
        Refuse(pagePath, "The folder \"" + FullPath(folder) + "\" does not exist");
    }
    if (!unreadable && status.type() != std::filesystem::file_type::directory) {
        Refuse(pagePath, "\"" + FullPath(folder) + "\" is not a folder");
    }
}

bool TooLongForTheSystem(const std::filesystem::path& path) {
    std::error_code problem;
    return std::filesystem::status(path, problem).type() == std::filesystem::file_type::none &&
           problem == std::errc::filename_too_long;
}

}  // namespace

void CheckPageFolder(const std::filesystem::path& pagePath) {
    if (TooLongForTheSystem(pagePath)) {
        RefuseALongName(pagePath);
        RefuseAMissingFolder(pagePath);
        Refuse(pagePath, "Its path is longer than the system allows");
    }
    RefuseAMissingFolder(pagePath);
    // Some file systems report a name too long only when it is created.
    RefuseALongName(pagePath);
}

}  // namespace orbelle
