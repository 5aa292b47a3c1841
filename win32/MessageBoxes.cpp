#include "MessageBoxes.h"

#include "ApplicationTitle.h"
#include "WideText.h"

namespace orbelle::win32 {

namespace {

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
    return MessageBoxW(owner, Wide(question.text).c_str(), caption.c_str(), style) == IDYES;
}

void ShowErrorOver(HWND owner, const std::string& text) {
    MessageBoxW(owner, Wide(text).c_str(), Wide(kApplicationTitle).c_str(), MB_ICONERROR | MB_OK);
}

}  // namespace orbelle::win32
