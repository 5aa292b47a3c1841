#pragma once

#include "WindowView.h"

#include <windows.h>

#include <filesystem>
#include <optional>

namespace orbelle::win32 {

// The system's save dialog (GetSaveFileNameW) for the page: "HTML Files"
// (*.html), ".html" added to a name typed without an extension, opened at
// the suggested path. The question before an existing file is replaced is
// the window's own (WindowTexts.h), asked from the dialog before it closes
// (a hook on CDN_FILEOK), so that "No" keeps it open; the system's own
// question (OFN_OVERWRITEPROMPT) is not asked.
std::optional<std::filesystem::path> ChoosePageFile(HWND owner, const std::filesystem::path& suggested,
                                                    const WindowView::QuestionBeforeTaking& questionFor);

// A name typed without an extension gets ".html".
std::filesystem::path WithPageExtension(std::filesystem::path chosen);

}  // namespace orbelle::win32
