#pragma once

#include <filesystem>

namespace orbelle {

// Where the preview's tile set goes, for the program in programFolder.
//
// An installed copy, by the package or by "cmake --install" into any prefix,
// keeps it in "_tmp" in the user's own cache folder for the program, made on
// demand, root's run included: nothing is written into a system folder.
//
// Any other copy, such as one run from its build folder, keeps it in "_tmp"
// beside the executable wherever that is a folder, or can be made one, that
// this user can write into, tiles already there included; otherwise in the
// cache one. When neither can be used, the cache one, so that the error the
// user sees names the place tried last.
//
// It is chosen again at every refresh: a folder that stops being writable
// while the window is open (taken away, its rights changed, a file put in
// its place) sends the next preview to the other one instead of to an error
// box, and a folder beside the executable that can be used again is used
// again.
std::filesystem::path ChooseWorkingFolder(const std::filesystem::path& programFolder);

// The same for this program.
std::filesystem::path ChooseWorkingFolder();

// The file an install puts into its prefix, as a path from the folder of
// the installed executable ("../share/orbelle/installed").
extern const char* const kInstallMarker;

// Whether the program in programFolder is an installed copy: the marker is
// there. A folder name alone cannot tell, since a user's own copy may sit in
// a "bin" folder too.
bool IsInstalledCopy(const std::filesystem::path& programFolder);

}  // namespace orbelle
