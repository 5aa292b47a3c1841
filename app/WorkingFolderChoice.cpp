#include "WorkingFolderChoice.h"

#include "LocalPath.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <array>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace orbelle {

namespace {

std::filesystem::path BesideExecutable() {
    return LocalPath(QCoreApplication::applicationDirPath()) / "_tmp";
}

std::filesystem::path InUserCache() {
    return LocalPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) / "_tmp";
}

// Makes the folder where it is missing, then asks whether files can be made
// in it with the rights the program runs with.
bool MakeUsable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::is_directory(folder, ignored) &&
           faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

std::filesystem::path ChooseWorkingFolder() {
    const std::array<std::filesystem::path, 2> candidates{BesideExecutable(), InUserCache()};
    for (const std::filesystem::path& folder : candidates) {
        if (MakeUsable(folder)) {
            return folder;
        }
    }
    return candidates.back();
}

}  // namespace orbelle
