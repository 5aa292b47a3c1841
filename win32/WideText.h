#pragma once

#include "FileIO.h"

#include <string>
#include <string_view>

namespace orbelle::win32 {

// The core's texts are UTF-8, as its paths are (PathText); Windows' wide
// calls take UTF-16, which a path holds there.
inline std::wstring Wide(std::string_view text) { return PathFromText(text).wstring(); }

}  // namespace orbelle::win32
