#pragma once

#include "WorkingFolderChoice.h"

namespace orbelle::win32 {

// The places for the preview's tiles on Windows: beside the program where
// that can be written (a copy unpacked anywhere), else the user's own
// %LOCALAPPDATA%\Orbelle (a copy under Program Files). Never "installed":
// the folder beside the program is tried first wherever it is.
WorkingFolderPlaces WindowsWorkingFolderPlaces();

}  // namespace orbelle::win32
