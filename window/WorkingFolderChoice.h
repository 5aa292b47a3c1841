#pragma once

#include <filesystem>

namespace orbelle {

// Where the window may keep the preview's tile set ("_tmp" in one of them).
struct WorkingFolderPlaces {
    // The running program's folder.
    std::filesystem::path programFolder;
    // The user's own folder for the program, made on demand: the cache
    // folder on Linux (~/.cache/Orbelle), %LOCALAPPDATA%\Orbelle on Windows.
    std::filesystem::path userFolder;
    // An installed copy, whose program folder is a system folder such as
    // /usr/bin: it never writes there.
    bool installed = false;
};

// Where the preview's tile set goes. An installed copy keeps it in "_tmp"
// in the user's folder. Any other copy keeps it in "_tmp" beside the
// executable wherever that is a folder, or can be made one, that this user
// can write into, tiles already there included; otherwise in the user's
// one. When neither can be used, the user's one, so that the error the user
// sees names the place tried last.
//
// It is chosen again at every refresh: a folder that stops being writable
// while the window is open (taken away, its rights changed, a file put in
// its place) sends the next preview to the other one instead of to an error
// box, and a folder beside the executable that can be used again is used
// again.
std::filesystem::path ChooseWorkingFolder(const WorkingFolderPlaces& places);

}  // namespace orbelle
