#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace orbelle::win32 {

// Has the shell "open" the file or address with its program, without
// waiting for it; failed runs at once when the shell says it could not
// (ShellExecuteW's result of 32 or less).
void OpenWithShell(HWND owner, const std::wstring& target, const std::function<void()>& failed);

}  // namespace orbelle::win32
