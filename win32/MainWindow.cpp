#include "MainWindow.h"

#include "ApplicationTitle.h"
#include "ButtonFace.h"
#include "Canvas.h"
#include "MessageBoxes.h"
#include "Promotion.h"
#include "SaveDialog.h"
#include "ShellOpener.h"
#include "TileWindows.h"
#include "WideText.h"

#include <commctrl.h>
#include <initguid.h>
#include <oleacc.h>
#include <windowsx.h>

#include <exception>
#include <string>

namespace orbelle::win32 {

namespace {

#include "../resources/pencil16.xpm"
#include "../resources/worker48.xpm"

constexpr wchar_t kClassName[] = L"OrbelleMainWindow";

// Control identifiers; the keys send the identifier of what they stand for.
enum Id : int {
    kPreview = 10,
    kBackgroundSwatch,
    kCornerSwatch,
    kBackgroundPicker,
    kCornerPicker,
    kLogo,
    kCreate,
    kLarge,
    kSmall,
    kLink,
    kOtherLink,
    kQuit,
    kFirstLabel = 100,
};

// The pencil glyph's bottom-left colour, drawn transparent.
constexpr std::uint32_t kGlyphGround = 0xFFD4D0C8;

// The weight is the font's own unless it is bold.
HFONT MakeFont(const Scale& scale, const Font& font, int weight) {
    return CreateFontW(-scale(font.pixels), 0, 0, 0, font.bold ? FW_BOLD : weight, FALSE,
                       font.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       Wide(font.family).c_str());
}

ACCEL Accelerator(Key key, int id) {
    const BYTE modifier = key.modifier == Key::Modifier::Alt ? FALT : FCONTROL;
    return {BYTE(modifier | FVIRTKEY), WORD(key.letter), WORD(id)};
}

// The description a screen reader reads for the control, beside the name
// that its window text gives, as a property that the system's own
// accessibility proxy of the control hands out. Where the system has no
// such service, the control is still named.
void Describe(HWND control, const std::string& description) {
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return;
    }
    services->SetHwndPropStr(control, DWORD(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                             Wide(description).c_str());
    services->Release();
}

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The colour buttons take no focus, as the Qt window's do: a click presses
// and releases them without SetFocus, which the button itself would call.
LRESULT CALLBACK NoFocusButton(HWND button, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    const auto inside = [&] {
        RECT area;
        GetClientRect(button, &area);
        const POINT at{GET_X_LPARAM(l), GET_Y_LPARAM(l)};
        return PtInRect(&area, at) != FALSE;
    };
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            SetCapture(button);
            SendMessageW(button, BM_SETSTATE, TRUE, 0);
            return 0;
        case WM_MOUSEMOVE:
            if (GetCapture() == button) SendMessageW(button, BM_SETSTATE, inside(), 0);
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == button) {
                const bool click = inside();
                ReleaseCapture();
                SendMessageW(button, BM_SETSTATE, FALSE, 0);
                if (click) {
                    SendMessageW(GetParent(button), WM_COMMAND,
                                 MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), LPARAM(button));
                }
            }
            return 0;
        default:
            return DefSubclassProc(button, message, w, l);
    }
}

}  // namespace

// One line of text, sized to it, on the colour beneath it.
struct MainWindow::Label {
    HWND control;
    std::wstring text;
    COLORREF ground;
    COLORREF ink;
};

MainWindow::MainWindow(HINSTANCE instance, WorkingFolderPlaces places, const WindowLayout& layout)
    : instance_(instance),
      scale_(ScreenDpi()),
      layout_(layout),
      behaviour_(*this, std::move(places), layout.start),
      logoPicture_(ReadXpm(worker48)),
      pencil_(ReadXpm(pencil16)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = HICON(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                           GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);

    // For the descriptions' service; nothing else of the window needs it.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CreateFonts();
    faceBrush_ = CreateSolidBrush(layout_.skin.face);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, scale_(layout_.width), scale_(layout_.height)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    CreateWindowExW(0, kClassName, Wide(kApplicationTitle).c_str(), style, CW_USEDEFAULT,
                    CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                    nullptr, instance, this);
    CreateControls();
    AddToolTips();

    std::array<ACCEL, 4> keys{{
        Accelerator(layout_.background.key, kBackgroundPicker),
        Accelerator(layout_.boxColour.key, kCornerPicker),
        Accelerator(layout_.linkKey, kLink),
        Accelerator(layout_.quitKey, kQuit),
    }};
    keys_ = CreateAcceleratorTableW(keys.data(), int(keys.size()));
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    DestroyAcceleratorTable(keys_);
    for (HGDIOBJ object : {HGDIOBJ(windowFont_), HGDIOBJ(boldFont_), HGDIOBJ(linkFont_),
                           HGDIOBJ(bannerFont_), HGDIOBJ(faceBrush_)}) {
        DeleteObject(object);
    }
    CoUninitialize();
}

void MainWindow::CreateFonts() {
    // Whatever the system puts in the place of a font it lacks is taken.
    windowFont_ = MakeFont(scale_, layout_.FontOf(FontKind::Window), FW_NORMAL);
    boldFont_ = MakeFont(scale_, layout_.FontOf(FontKind::Bold), FW_NORMAL);
    linkFont_ = MakeFont(scale_, layout_.FontOf(FontKind::Link), FW_NORMAL);
    // Arial Black is Arial at its heaviest weight; asking for that weight
    // keeps a stand-in for it black too.
    bannerFont_ = MakeFont(scale_, layout_.FontOf(FontKind::Banner), FW_BLACK);
}

HWND MainWindow::Control(const wchar_t* className, std::string_view text, DWORD style, int id,
                         const Place& at) {
    const RECT place = scale_.Rect(at.left, at.top, at.width, at.height);
    return CreateWindowExW(0, className, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                           place.left, place.top, place.right - place.left,
                           place.bottom - place.top, window_, HMENU(INT_PTR(id)), instance_,
                           nullptr);
}

HWND MainWindow::LabelControl(const TextLine& line, COLORREF ground, int id) {
    HFONT font = line.font == FontKind::Bold     ? boldFont_
                 : line.font == FontKind::Link   ? linkFont_
                 : line.font == FontKind::Banner ? bannerFont_
                                                 : windowFont_;
    const std::wstring text = Wide(line.text);
    // Sized to its text in its font, as the Qt label sizes itself.
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    const bool link = line.font == FontKind::Link;
    // Drawn by the window (SS_OWNERDRAW); the window text is the name a
    // screen reader reads. The links tell of their clicks (SS_NOTIFY).
    HWND control = CreateWindowExW(0, L"STATIC", text.c_str(),
                                   WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | (link ? SS_NOTIFY : 0),
                                   scale_(line.left), scale_(line.top), extent.cx, extent.cy,
                                   window_, HMENU(INT_PTR(id)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
    labels_.push_back({control, text, ground, link ? layout_.skin.link : layout_.skin.text});
    return control;
}

void MainWindow::CreateControls() {
    // In the Qt window's order; only the button and the size buttons take
    // the focus, and they are made in their tab order.
    const WindowLayout& layout = layout_;
    const COLORREF face = layout.skin.face;
    const COLORREF banner = RGB(255, 255, 255);
    int label = kFirstLabel;
    preview_ = Control(L"STATIC", layout.previewName, SS_OWNERDRAW, kPreview, layout.previewFrame);
    struct Choice {
        const ColourChoice& layout;
        int swatch;
        int picker;
    };
    for (const Choice& choice : {Choice{layout.background, kBackgroundSwatch, kBackgroundPicker},
                                 Choice{layout.boxColour, kCornerSwatch, kCornerPicker}}) {
        const std::size_t index = choice.swatch == kBackgroundSwatch ? 0 : 1;
        LabelControl(choice.layout.label, face, label++);
        swatches_[index] = Control(L"STATIC", choice.layout.swatchName, SS_OWNERDRAW, choice.swatch,
                                   choice.layout.swatch);
        pickers_[index] = Control(L"BUTTON", choice.layout.pickerName, BS_OWNERDRAW, choice.picker,
                                  choice.layout.picker);
        SetWindowSubclass(pickers_[index], NoFocusButton, 0, 0);
        Describe(pickers_[index], KeyDescription(choice.layout.key));
    }
    LabelControl(layout.previewLabel, face, label++);
    LabelControl(layout.title, banner, label++);
    LabelControl(layout.tagline, banner, label++);
    logo_ = Control(L"STATIC", layout.logoName, SS_OWNERDRAW, kLogo, layout.logo);
    for (const std::size_t line : {2, 1, 0, 3}) {
        LabelControl(layout.instructions[line], face, label++);
    }
    LabelControl(layout.sizeLabel, face, label++);
    links_[0] = LabelControl(layout.links[0], face, kLink);
    links_[1] = LabelControl(layout.links[1], face, kOtherLink);
    for (HWND link : links_) Describe(link, LinkDescription(layout.linkKey));
    createButton_ = Control(L"BUTTON", layout.createCaption, BS_OWNERDRAW | WS_TABSTOP, kCreate,
                            layout.createButton);
    Describe(createButton_, std::string(layout.createDescription));
    largeButton_ = Control(L"BUTTON", layout.sizes[0].caption, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP,
                           kLarge, layout.sizes[0].place);
    smallButton_ = Control(L"BUTTON", layout.sizes[1].caption, BS_RADIOBUTTON, kSmall,
                           layout.sizes[1].place);
    Describe(largeButton_, SizeDescription(layout.sizes[0].size));
    Describe(smallButton_, SizeDescription(layout.sizes[1].size));
    for (HWND control : {createButton_, largeButton_, smallButton_}) {
        SendMessageW(control, WM_SETFONT, WPARAM(windowFont_), FALSE);
    }
    ShowPreviewSet(shownSize_);
}

void MainWindow::AddToolTips() {
    // As the Qt window's: in the window's font, shown while the mouse rests
    // on the control.
    toolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                instance_, nullptr);
    SendMessageW(toolTips_, WM_SETFONT, WPARAM(windowFont_), FALSE);
    const std::array<std::pair<HWND, std::string>, 4> tips{{
        {pickers_[0], ToolTip(layout_.background.pickerName, layout_.background.key)},
        {pickers_[1], ToolTip(layout_.boxColour.pickerName, layout_.boxColour.key)},
        {links_[0], LinkToolTip(layout_.linkKey)},
        {links_[1], LinkToolTip(layout_.linkKey)},
    }};
    for (const auto& [control, tip] : tips) {
        std::wstring text = Wide(tip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = UINT_PTR(control);
        tool.lpszText = text.data();
        SendMessageW(toolTips_, TTM_ADDTOOLW, 0, LPARAM(&tool));
    }
}

void MainWindow::PlaceCentred() {
    RECT frame;
    GetWindowRect(window_, &frame);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::Start(int show) {
    // The first preview while the window is hidden; its error box, if any,
    // comes first.
    behaviour_.Start();
    PlaceCentred();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(createButton_);
}

int MainWindow::Run(int show) {
    Start(show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TakesMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return int(message.wParam);
}

bool MainWindow::TakesMessage(MSG& message) {
    if (window_ == nullptr) return false;
    if (TranslateAcceleratorW(window_, keys_, &message)) return true;
    if (TakesArrow(message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
}

bool MainWindow::TakesArrow(const MSG& message) {
    // As in the Qt window: Right goes to "Small" and Left to "Large", each
    // selecting the size it comes to; Up and Down find no button above or
    // below. IsDialogMessage would only move the focus, these being no
    // automatic radio buttons.
    if (message.message != WM_KEYDOWN) return false;
    if (message.hwnd != largeButton_ && message.hwnd != smallButton_) return false;
    if (message.wParam == VK_UP || message.wParam == VK_DOWN) return true;
    if (message.wParam != VK_LEFT && message.wParam != VK_RIGHT) return false;
    const bool small = message.wParam == VK_RIGHT;
    SetFocus(small ? smallButton_ : largeButton_);
    behaviour_.ChooseSize(small ? CornerSize::Small : CornerSize::Large);
    return true;
}

LRESULT CALLBACK MainWindow::Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcW(window, message, w, l);
    // No exception may cross into the system's code; the behaviour shows
    // its own failures, so one here is a fault of the window.
    try {
        return self->Handle(message, w, l);
    } catch (const std::exception& error) {
        ShowErrorOver(window, error.what());
        return 0;
    }
}

LRESULT MainWindow::Handle(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_DRAWITEM:
            Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
            return TRUE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            // The size buttons' text and ground.
            SetTextColor(HDC(w), layout_.skin.text);
            SetBkColor(HDC(w), layout_.skin.face);
            return LRESULT(faceBrush_);
        case WM_SETCURSOR:
            if (HWND(w) == links_[0] || HWND(w) == links_[1]) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        case WM_COMMAND:
            Command(LOWORD(w), HIWORD(w));
            return 0;
        case WM_NEXTDLGCTL: {
            // As a dialog does it, for the Tab key that IsDialogMessage reads.
            HWND next = l != 0 ? HWND(w) : GetNextDlgTabItem(window_, GetFocus(), w != 0);
            if (next != nullptr) SetFocus(next);
            return 0;
        }
        case WM_ACTIVATE:
            // The focus comes back to where it was when the window is
            // activated again, after a dialog too.
            if (LOWORD(w) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus != nullptr && IsChild(window_, focus)) lastFocus_ = focus;
            } else {
                SetFocus(lastFocus_ != nullptr ? lastFocus_ : createButton_);
            }
            return 0;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, w, l);
}

void MainWindow::Command(int id, int code) {
    switch (id) {
        case kBackgroundPicker:
            behaviour_.PickBackground();
            break;
        case kCornerPicker:
            behaviour_.PickCorner();
            break;
        case kCreate:
            behaviour_.CreateCorners();
            break;
        case IDOK:
            // Enter presses "Create corners" when it has the focus.
            if (GetFocus() == createButton_) behaviour_.CreateCorners();
            break;
        case kLarge:
        case kSmall:
            // The size already chosen runs nothing; the behaviour then has
            // the buttons and the set shown (ShowPreviewSet).
            if (code == BN_CLICKED) {
                behaviour_.ChooseSize(id == kLarge ? CornerSize::Large : CornerSize::Small);
            }
            break;
        case kLink:
        case kOtherLink:
            if (code == STN_CLICKED || code == 1) behaviour_.OpenLink();
            break;
        case kQuit:
            DestroyWindow(window_);
            break;
        default:
            break;
    }
}

void MainWindow::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, faceBrush_);
    // The banner reaches past the window's left, top and right edges: a
    // white band with its bottom outline, a black line, across the window.
    const int bannerLine = layout_.banner.top + layout_.banner.height - 1;
    RECT band{client.left, client.top, client.right, scale_(bannerLine)};
    FillRect(dc, &band, HBRUSH(GetStockObject(WHITE_BRUSH)));
    RECT line{client.left, scale_(bannerLine), client.right, scale_(bannerLine + 1)};
    FillRect(dc, &line, HBRUSH(GetStockObject(BLACK_BRUSH)));
    EndPaint(window_, &paint);
}

void MainWindow::Draw(const DRAWITEMSTRUCT& item) {
    switch (item.CtlID) {
        case kPreview:
            DrawPreview(item.hDC, item.rcItem);
            return;
        case kBackgroundSwatch:
        case kCornerSwatch: {
            const bool background = item.CtlID == kBackgroundSwatch;
            const Place& place = (background ? layout_.background : layout_.boxColour).swatch;
            Canvas swatch(place.width, place.height, RGB(0, 0, 0));
            swatch.Fill(1, 1, place.width - 2, place.height - 2, background ? background_ : boxColour_);
            swatch.Show(item.hDC, item.rcItem);
            return;
        }
        case kLogo: {
            // Centred in its control; the banner's white shows through.
            const Place& place = layout_.logo;
            Canvas logo(place.width, place.height, RGB(255, 255, 255));
            logo.Draw(logoPicture_, (place.width - logoPicture_.width) / 2,
                      (place.height - logoPicture_.height) / 2);
            logo.Show(item.hDC, item.rcItem);
            return;
        }
        case kBackgroundPicker:
            DrawButton(item, layout_.background.picker, true);
            return;
        case kCornerPicker:
            DrawButton(item, layout_.boxColour.picker, true);
            return;
        case kCreate:
            DrawButton(item, layout_.createButton, false);
            return;
        default:
            DrawLabel(item);
            return;
    }
}

void MainWindow::DrawButton(const DRAWITEMSTRUCT& item, const Place& place, bool glyph) const {
    const int width = place.width;
    const int height = place.height;
    Canvas face = ButtonFace(layout_.skin, width, height, (item.itemState & ODS_SELECTED) != 0,
                             (item.itemState & ODS_FOCUS) != 0);
    if (glyph) face.Draw(pencil_, (width - pencil_.width) / 2, (height - pencil_.height) / 2, kGlyphGround);
    face.Show(item.hDC, item.rcItem);
    if (glyph) return;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, layout_.skin.text);
    HGDIOBJ old = SelectObject(item.hDC, windowFont_);
    RECT text = item.rcItem;
    DrawTextW(item.hDC, Wide(layout_.createCaption).c_str(), -1, &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, old);
}

void MainWindow::DrawLabel(const DRAWITEMSTRUCT& item) const {
    for (const Label& label : labels_) {
        if (label.control != item.hwndItem) continue;
        HBRUSH ground = CreateSolidBrush(label.ground);
        FillRect(item.hDC, &item.rcItem, ground);
        DeleteObject(ground);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, label.ink);
        HGDIOBJ old = SelectObject(item.hDC, HFONT(SendMessageW(label.control, WM_GETFONT, 0, 0)));
        TextOutW(item.hDC, 0, 0, label.text.c_str(), int(label.text.size()));
        SelectObject(item.hDC, old);
    }
}

void MainWindow::DrawPreview(HDC dc, const RECT& on) const {
    // The Qt window's drawing order: the background square (one pixel short
    // of its control each way), the Large set, the etched frame over the
    // background's edge, the Small set.
    const Place& frame = layout_.previewFrame;
    const Place& square = layout_.preview;
    Canvas preview(frame.width, frame.height, layout_.skin.face);
    preview.Fill(square.left - frame.left, square.top - frame.top, square.width - 1,
                 square.height - 1, background_);
    if (shownSize_ == CornerSize::Large) DrawPreviewSet(preview, CornerSize::Large);
    preview.Ring(1, 1, frame.width - 1, frame.height - 1, layout_.skin.highlight);
    preview.Ring(0, 0, frame.width - 1, frame.height - 1, layout_.skin.shadow);
    if (shownSize_ == CornerSize::Small) DrawPreviewSet(preview, CornerSize::Small);
    preview.Show(dc, on);
}

void MainWindow::DrawPreviewSet(Canvas& canvas, CornerSize size) const {
    const bool large = size == CornerSize::Large;
    // The grid from the preview's top-left corner.
    PreviewGrid grid = layout_.GridOf(size);
    grid.left -= layout_.previewFrame.left;
    grid.top -= layout_.previewFrame.top;
    const PreviewSet& set = large ? large_ : small_;
    // Corners, then sides, as the tile files come; a later cell covers the
    // row or column it shares with an earlier one. A cell without a tile
    // shows the background.
    if (set.tiles) {
        for (std::size_t tile = 0; tile < kTileWindows.size(); ++tile) {
            canvas.Draw((*set.tiles)[tile], grid.left + grid.step * kTileWindows[tile].column,
                        grid.top + grid.step * kTileWindows[tile].row);
        }
    }
    // The centre square, one pixel short of its control each way.
    canvas.Fill(grid.left + grid.step, grid.top + grid.step, grid.size - 1, grid.size - 1, boxColour_);
}

void MainWindow::ShowColours(Colour background, Colour boxColour) {
    background_ = background;
    boxColour_ = boxColour;
    for (HWND control : {swatches_[0], swatches_[1], preview_}) InvalidateRect(control, nullptr, FALSE);
}

void MainWindow::ShowPreviewSet(CornerSize size) {
    shownSize_ = size;
    const bool large = size == CornerSize::Large;
    SendMessageW(largeButton_, BM_SETCHECK, large ? BST_CHECKED : BST_UNCHECKED, 0);
    SendMessageW(smallButton_, BM_SETCHECK, large ? BST_UNCHECKED : BST_CHECKED, 0);
    // The selected size button is the tab stop.
    for (HWND button : {largeButton_, smallButton_}) {
        const bool selected = button == (large ? largeButton_ : smallButton_);
        LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        style = selected ? (style | WS_TABSTOP) : (style & ~LONG_PTR(WS_TABSTOP));
        SetWindowLongPtrW(button, GWL_STYLE, style);
    }
    InvalidateRect(preview_, nullptr, FALSE);
}

void MainWindow::ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) {
    (size == CornerSize::Large ? large_ : small_).tiles = tiles;
    InvalidateRect(preview_, nullptr, FALSE);
}

std::optional<Colour> MainWindow::ChooseColour(Colour start) { return colours_.Choose(window_, start); }

std::optional<std::filesystem::path> MainWindow::ChoosePageFile(const std::filesystem::path& suggested,
                                                                const QuestionBeforeTaking& questionFor) {
    return win32::ChoosePageFile(window_, suggested, questionFor);
}

bool MainWindow::Ask(const Question& question) { return AskOver(window_, question); }

void MainWindow::ShowError(const std::string& text) { ShowErrorOver(window_, text); }

void MainWindow::OpenPage(const std::filesystem::path& page, std::function<void()> failed) {
    OpenWithShell(window_, page.wstring(), failed);
}

void MainWindow::OpenAddress(const std::string& address, std::function<void()> failed) {
    OpenWithShell(window_, Wide(address), failed);
}

}  // namespace orbelle::win32
