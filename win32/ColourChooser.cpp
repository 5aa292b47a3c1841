#include "ColourChooser.h"

#include <commdlg.h>

namespace orbelle::win32 {

std::array<COLORREF, 16> ColourChooser::Unset() {
    std::array<COLORREF, 16> unset;
    unset.fill(RGB(255, 255, 255));
    return unset;
}

std::optional<Colour> ColourChooser::Choose(HWND owner, Colour start) {
    // The dialog writes its custom colours as the user edits them, so it
    // works on a copy that is kept only on OK.
    std::array<COLORREF, 16> custom = custom_;
    CHOOSECOLORW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    // Colour and COLORREF are both 0x00BBGGRR.
    dialog.rgbResult = COLORREF(start);
    dialog.lpCustColors = custom.data();
    dialog.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorW(&dialog)) return std::nullopt;
    custom_ = custom;
    return Colour(dialog.rgbResult & 0x00FFFFFF);
}

}  // namespace orbelle::win32
