#include "SaveDialog.h"

#include "MessageBoxes.h"

#include <commdlg.h>

#include <vector>

namespace orbelle::win32 {

namespace {

struct HookContext {
    const WindowView::QuestionBeforeTaking* questionFor;
};

// Asks the question for the path the user accepted, if there is one, over
// the dialog; true when the dialog may close with it.
bool MayTake(HWND dialog, const OPENFILENAMEW& settings) {
    const auto& context = *reinterpret_cast<const HookContext*>(settings.lCustData);
    const std::filesystem::path chosen = WithPageExtension(settings.lpstrFile);
    const std::optional<Question> question = (*context.questionFor)(chosen);
    return !question || AskOver(dialog, *question);
}

// The explorer-style hook's procedure: a child of the dialog, told of the
// dialog's events.
UINT_PTR CALLBACK Hook(HWND hook, UINT message, WPARAM, LPARAM l) {
    if (message != WM_NOTIFY) return 0;
    const auto* notice = reinterpret_cast<const OFNOTIFYW*>(l);
    if (notice->hdr.code != CDN_FILEOK) return 0;
    if (MayTake(GetParent(hook), *notice->lpOFN)) return 0;
    // Refused: the dialog stays open.
    SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
    return 1;
}

}  // namespace

std::filesystem::path WithPageExtension(std::filesystem::path chosen) {
    if (!chosen.has_extension()) chosen += L".html";
    return chosen;
}

std::optional<std::filesystem::path> ChoosePageFile(HWND owner, const std::filesystem::path& suggested,
                                                    const WindowView::QuestionBeforeTaking& questionFor) {
    // Room for a long path; the dialog writes the chosen one here.
    std::vector<wchar_t> file(32768, L'\0');
    const std::wstring start = suggested.wstring();
    start.copy(file.data(), std::min(start.size(), file.size() - 1));
    HookContext context{&questionFor};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = L"HTML Files\0*.html\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = DWORD(file.size());
    dialog.lpstrDefExt = L"html";
    dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_ENABLESIZING |
                   OFN_NOCHANGEDIR;
    dialog.lpfnHook = Hook;
    dialog.lCustData = reinterpret_cast<LPARAM>(&context);
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    return WithPageExtension(std::filesystem::path(file.data()));
}

}  // namespace orbelle::win32
