#pragma once

#include <optional>

namespace orbelle {

// Answers a ProgramQuestion as GNU programs do, on standard output and
// before anything else happens: no window, no display, no working folder.
// Returns the exit status when one was asked, nothing when the window is to
// open; every other argument is Qt's.
std::optional<int> AnswerWithoutWindow(int argc, char** argv);

}  // namespace orbelle
