#pragma once

#include "WorkingFolderChoice.h"

#include <filesystem>

namespace orbelle {

// The file an install puts into its prefix, as a path from the folder of
// the installed executable ("../share/orbelle/installed").
extern const char* const kInstallMarker;

// Whether the program in programFolder is an installed copy, by the package
// or by "cmake --install" into any prefix: the marker is there. A folder
// name alone cannot tell, since a user's own copy may sit in a "bin" folder
// too.
bool IsInstalledCopy(const std::filesystem::path& programFolder);

// Where the program in programFolder may keep its preview: beside itself,
// unless it is an installed copy, or in the user's cache folder for the
// program (~/.cache/Orbelle).
WorkingFolderPlaces WorkingFolderPlacesFor(const std::filesystem::path& programFolder);

// The same for this program.
WorkingFolderPlaces ThisProgramsWorkingFolderPlaces();

}  // namespace orbelle
