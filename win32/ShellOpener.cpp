#include "ShellOpener.h"

#include <shellapi.h>

namespace orbelle::win32 {

void OpenWithShell(HWND owner, const std::wstring& target, const std::function<void()>& failed) {
    const HINSTANCE result =
        ShellExecuteW(owner, L"open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(result) <= 32 && failed) failed();
}

}  // namespace orbelle::win32
