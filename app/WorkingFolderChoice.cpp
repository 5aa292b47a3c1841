#include "WorkingFolderChoice.h"

#include "LocalPath.h"
#include "TileWindows.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace orbelle {

namespace {

std::filesystem::path InUserCache() {
    return LocalPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) / "_tmp";
}

// With the rights the program runs with.
bool Writable(const std::filesystem::path& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// A tile left there by an earlier preview is written over, so it has to be
// a file this user may write (one left by a run as another user may not be).
bool TileCanBeWritten(const std::filesystem::path& tile) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(tile, ignored);
    if (!std::filesystem::exists(status)) return true;
    return std::filesystem::is_regular_file(status) && Writable(tile, W_OK);
}

// Makes the folder where it is missing, then asks whether the tiles can be
// made or written over in it.
bool MakeUsable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::is_directory(folder, ignored) && Writable(folder, W_OK | X_OK) &&
           std::ranges::all_of(kTileWindows, [&](const TileWindow& window) {
               return TileCanBeWritten(folder / window.fileName);
           });
}

}  // namespace

const char* const kInstallMarker = ORBELLE_INSTALL_MARKER;

bool IsInstalledCopy(const std::filesystem::path& programFolder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(programFolder / kInstallMarker, ignored);
}

std::filesystem::path ChooseWorkingFolder(const std::filesystem::path& programFolder) {
    if (IsInstalledCopy(programFolder)) {
        std::filesystem::path cache = InUserCache();
        MakeUsable(cache);
        return cache;
    }
    const std::array<std::filesystem::path, 2> candidates{programFolder / "_tmp", InUserCache()};
    for (const std::filesystem::path& folder : candidates) {
        if (MakeUsable(folder)) {
            return folder;
        }
    }
    return candidates.back();
}

std::filesystem::path ChooseWorkingFolder() {
    return ChooseWorkingFolder(LocalPath(QCoreApplication::applicationDirPath()));
}

}  // namespace orbelle
