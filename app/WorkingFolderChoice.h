#pragma once

#include <filesystem>

namespace orbelle {

// Where the preview's tile set goes: "_tmp" beside the executable wherever
// that is a folder, or can be made one, that this user can write into,
// tiles already there included; otherwise "_tmp" in the user's own cache
// folder for the program, made on demand. When neither can be used, the
// cache one, so that the error the user sees names the place tried last.
//
// It is chosen again at every refresh: a folder that stops being writable
// while the window is open (taken away, its rights changed, a file put in
// its place) sends the next preview to the other one instead of to an error
// box, and a folder beside the executable that can be used again is used
// again.
std::filesystem::path ChooseWorkingFolder();

}  // namespace orbelle
