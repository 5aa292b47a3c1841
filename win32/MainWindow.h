#pragma once

#include "ColourChooser.h"
#include "Scale.h"
#include "WindowBehaviour.h"
#include "WindowLayout.h"
#include "WindowView.h"
#include "Xpm.h"

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

namespace orbelle::win32 {

// The main window on Windows: the Qt window's layout, pixel for pixel at 96
// DPI, built from standard BUTTON and STATIC controls (so that each has its
// name and role for screen readers from its window text and class) and
// drawn in the skin's colours, all as the layout describes them
// (WindowLayout.h). What it does is WindowBehaviour's; this class only
// shows and asks (WindowView).
class MainWindow final : public WindowView {
public:
    // The window as the layout describes it (MainWindowLayout() in the
    // program), starting with its start settings.
    MainWindow(HINSTANCE instance, WorkingFolderPlaces places,
               const WindowLayout& layout = MainWindowLayout());
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // The first preview, then the window shown centred with the focus on
    // "Create corners".
    void Start(int show);
    // Takes the window's keys and dialog keys; false when the message is
    // for the message loop to dispatch.
    bool TakesMessage(MSG& message);
    // Starts the window and runs the thread's messages until it is closed;
    // the program's exit status.
    int Run(int show);

    // WindowView
    void ShowColours(Colour background, Colour boxColour) override;
    void ShowPreviewSet(CornerSize size) override;
    void ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) override;
    std::optional<Colour> ChooseColour(Colour start) override;
    std::optional<std::filesystem::path> ChoosePageFile(const std::filesystem::path& suggested,
                                                        const QuestionBeforeTaking& questionFor) override;
    bool Ask(const Question& question) override;
    void ShowError(const std::string& text) override;
    void OpenPage(const std::filesystem::path& page, std::function<void()> failed) override;
    void OpenAddress(const std::string& address, std::function<void()> failed) override;

private:
    struct Label;
    // What one set of preview cells shows.
    struct PreviewSet {
        std::optional<std::array<RgbImage, 8>> tiles;
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void CreateFonts();
    void CreateControls();
    HWND Control(const wchar_t* className, std::string_view text, DWORD style, int id,
                 const Place& at);
    HWND LabelControl(const TextLine& line, COLORREF ground, int id);
    void AddToolTips();
    // An arrow key in the size group selects the size it moves to.
    bool TakesArrow(const MSG& message);
    void PlaceCentred();

    void Command(int id, int code);
    void Draw(const DRAWITEMSTRUCT& item);
    void DrawPreview(HDC dc, const RECT& on) const;
    void DrawPreviewSet(class Canvas& canvas, CornerSize size) const;
    void DrawButton(const DRAWITEMSTRUCT& item, const Place& place, bool glyph) const;
    void DrawLabel(const DRAWITEMSTRUCT& item) const;
    void Paint();

    HINSTANCE instance_;
    Scale scale_;
    const WindowLayout layout_;
    WindowBehaviour behaviour_;
    HWND window_ = nullptr;
    HWND lastFocus_ = nullptr;
    HACCEL keys_ = nullptr;
    HFONT windowFont_ = nullptr;
    HFONT boldFont_ = nullptr;
    HFONT linkFont_ = nullptr;
    HFONT bannerFont_ = nullptr;
    HWND toolTips_ = nullptr;
    HBRUSH faceBrush_ = nullptr;

    HWND preview_ = nullptr;
    std::array<HWND, 2> swatches_{};  // background, corner
    std::array<HWND, 2> pickers_{};
    std::array<HWND, 2> links_{};
    HWND logo_ = nullptr;
    HWND createButton_ = nullptr;
    HWND largeButton_ = nullptr;
    HWND smallButton_ = nullptr;
    std::vector<Label> labels_;

    XpmPicture logoPicture_;
    XpmPicture pencil_;

    Colour background_ = behaviour_.CurrentSettings().background;
    Colour boxColour_ = behaviour_.CurrentSettings().boxColour;
    CornerSize shownSize_ = behaviour_.CurrentSettings().size;
    PreviewSet large_;
    PreviewSet small_;
    ColourChooser colours_;
};

}  // namespace orbelle::win32
