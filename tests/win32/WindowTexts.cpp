// Prints what a screen reader would read of every visible top-level window
// of this Wine session (one line a window: its caption, then the texts of
// its child controls, separated by " | "), so that a test can tell which
// dialogs and boxes are open and what they say. With "focus" and a caption,
// prints instead the text of the control that has the keyboard focus in
// that window's thread, or nothing.
//   window_texts [focus CAPTION]
#include "FileIO.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Asked of the window itself, as GetWindowText does only in the window's own
// process: a tooltip answers with the tip it shows.
std::wstring TextOf(HWND window) {
    wchar_t text[4096];
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, 4096, LPARAM(text), SMTO_ABORTIFHUNG, 2000, &length) == 0) {
        return {};
    }
    return std::wstring(text, std::size_t(length));
}

BOOL CALLBACK AddChild(HWND child, LPARAM line) {
    const std::wstring text = TextOf(child);
    if (!text.empty() && IsWindowVisible(child)) *reinterpret_cast<std::wstring*>(line) += L" | " + text;
    return TRUE;
}

BOOL CALLBACK PrintWindow(HWND window, LPARAM) {
    if (!IsWindowVisible(window)) return TRUE;
    std::wstring line = TextOf(window);
    if (line.empty()) return TRUE;
    EnumChildWindows(window, AddChild, LPARAM(&line));
    // Line breaks within a text are shown as "\n".
    for (char c : orbelle::PathText(line)) {
        if (c == '\n') std::fputs("\\n", stdout);
        else if (c != '\r') std::putchar(c);
    }
    std::putchar('\n');
    return TRUE;
}

// The focused control's text, as the window's thread knows it.
int PrintFocus(const wchar_t* caption) {
    const HWND window = FindWindowW(nullptr, caption);
    if (window == nullptr) return 1;
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread)) return 1;
    if (thread.hwndFocus != nullptr) std::puts(orbelle::PathText(TextOf(thread.hwndFocus)).c_str());
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc == 3 && std::wstring(argv[1]) == L"focus") return PrintFocus(argv[2]);
    EnumWindows(PrintWindow, 0);
    return 0;
}
