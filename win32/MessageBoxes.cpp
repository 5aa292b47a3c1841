#include "MessageBoxes.h"

#include "ApplicationTitle.h"
#include "WideText.h"

#include <commctrl.h>

#include <utility>

namespace orbelle::win32 {

namespace {

// The system's Yes-and-No box has no Cancel button, so it ignores Escape and
// greys out its close button; a question of this program takes both as
// "No". The box is caught as it opens, by a hook on this thread that lasts
// for the one box.
HHOOK openingHook = nullptr;

LRESULT CALLBACK EscapeAnswersNo(HWND box, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    const bool cancel = (message == WM_COMMAND && LOWORD(w) == IDCANCEL) ||
                        (message == WM_SYSCOMMAND && (w & 0xFFF0) == SC_CLOSE);
    if (cancel) {
        EndDialog(box, IDNO);
        return 0;
    }
    return DefSubclassProc(box, message, w, l);
}

LRESULT CALLBACK OnOpening(int code, WPARAM w, LPARAM l) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(w);
        SetWindowSubclass(box, EscapeAnswersNo, 0, 0);
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
        UnhookWindowsHookEx(std::exchange(openingHook, nullptr));
        return 0;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

std::wstring CaptionOf(HWND window) {
    std::wstring caption(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    caption.resize(std::size_t(GetWindowTextW(window, caption.data(), int(caption.size()))));
    return caption;
}

}  // namespace

bool AskOver(HWND owner, const Question& question) {
    const std::wstring caption = question.caption.empty() ? CaptionOf(owner) : Wide(question.caption);
    UINT style = MB_YESNO;
    style |= question.icon == Question::Icon::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
    if (question.defaultAnswer == Question::Answer::No) style |= MB_DEFBUTTON2;
    openingHook = SetWindowsHookExW(WH_CBT, OnOpening, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, Wide(question.text).c_str(), caption.c_str(), style);
    if (openingHook != nullptr) UnhookWindowsHookEx(std::exchange(openingHook, nullptr));
    return answer == IDYES;
}

void ShowErrorOver(HWND owner, const std::string& text) {
    MessageBoxW(owner, Wide(text).c_str(), Wide(kApplicationTitle).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace orbelle::win32
