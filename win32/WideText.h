#pragma once

#include <string>
#include <string_view>

namespace orbelle::win32 {

// The core's texts are UTF-8; Windows' wide calls take UTF-16.
std::wstring Wide(std::string_view text);
std::string Utf8(std::wstring_view text);

}  // namespace orbelle::win32
