#pragma once

#include "Xpm.h"

#include <cstdint>
#include <vector>

namespace orbelle::win32 {

// The bytes of a Windows icon file holding the pictures, each as 32-bit
// colour with its transparency both as alpha and as the icon's mask, or,
// from 256 pixels on, as a PNG.
std::vector<std::uint8_t> IconFile(const std::vector<XpmPicture>& pictures);

}  // namespace orbelle::win32
