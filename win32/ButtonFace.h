#pragma once

#include "Canvas.h"
#include "WindowLayout.h"

namespace orbelle::win32 {

// A push button's face in the skin, at 96 DPI: a gradient from top to
// bottom inside a one-pixel border with rounded corners, pressed or not,
// its border in the focus colour when it has the focus.
Canvas ButtonFace(const Skin& skin, int width, int height, bool pressed, bool focused);

}  // namespace orbelle::win32
