#include "InstalledCopy.h"

#include "LocalPath.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <system_error>

namespace orbelle {

const char* const kInstallMarker = ORBELLE_INSTALL_MARKER;

bool IsInstalledCopy(const std::filesystem::path& programFolder) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(programFolder / kInstallMarker, ignored);
}

WorkingFolderPlaces WorkingFolderPlacesFor(const std::filesystem::path& programFolder) {
    return {programFolder,
            LocalPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)),
            IsInstalledCopy(programFolder)};
}

WorkingFolderPlaces ThisProgramsWorkingFolderPlaces() {
    return WorkingFolderPlacesFor(LocalPath(QCoreApplication::applicationDirPath()));
}

}  // namespace orbelle
