#pragma once

#include "Colour.h"

#include <windows.h>

#include <array>
#include <optional>

namespace orbelle::win32 {

// The system's colour dialog (ChooseColorW), shared by both colour buttons:
// opened in its basic form at the start colour, with its custom colour part
// to be opened. Its sixteen custom colours start unset (white) and are kept
// for the run when the dialog ends with OK; Cancel drops what was changed.
class ColourChooser {
public:
    std::optional<Colour> Choose(HWND owner, Colour start);

private:
    std::array<COLORREF, 16> custom_ = Unset();

    static std::array<COLORREF, 16> Unset();
};

}  // namespace orbelle::win32
