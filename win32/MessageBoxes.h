#pragma once

#include "Question.h"

#include <windows.h>

#include <string>

namespace orbelle::win32 {

// The system's message boxes. A question's "&Yes" and "&No" are the
// system's Yes and No buttons; its default answer has the focus. A question
// without a caption takes the caption of the window it is asked over.
bool AskOver(HWND owner, const Question& question);

// The error box: "Orbelle" as caption, the error icon, one OK.
void ShowErrorOver(HWND owner, const std::string& text);

}  // namespace orbelle::win32
