#include "MainWindow.h"

#include "ApplicationTitle.h"
#include "ButtonFace.h"
#include "Canvas.h"
#include "MessageBoxes.h"
#include "Promotion.h"
#include "SaveDialog.h"
#include "ShellOpener.h"
#include "Skin.h"
#include "TileWindows.h"
#include "WideText.h"

#include <commctrl.h>
#include <windowsx.h>

#include <exception>

namespace orbelle::win32 {

namespace {

#include "../resources/pencil16.xpm"
#include "../resources/worker48.xpm"

constexpr wchar_t kClassName[] = L"OrbelleMainWindow";
constexpr int kClientWidth = 402;
constexpr int kClientHeight = 390;
constexpr int kBannerLine = 56;  // the banner's bottom outline; white above it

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

enum class Font { Window, Bold, Link, Banner };

// Where a preview set's grid begins inside the preview (whose top-left is at
// 216, 168), how far apart its cells are and how big.
struct PreviewGrid {
    int left;
    int top;
    int step;
    int size;
};
constexpr PreviewGrid kLargeGrid{16, 16, 40, 41};
constexpr PreviewGrid kSmallGrid{40, 40, 24, 25};
struct Place {
    int left;
    int top;
    int width;
    int height;
};
constexpr Place kPreviewPlace{216, 168, 153, 153};

// The pencil glyph's bottom-left colour, drawn transparent.
constexpr std::uint32_t kGlyphGround = 0xFFD4D0C8;

HFONT MakeFont(const Scale& scale, const wchar_t* family, int pixels, int weight, bool underline) {
    return CreateFontW(-scale(pixels), 0, 0, 0, weight, FALSE, underline, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, family);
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
    int left;
    int top;
    std::wstring text;
    Font font;
    COLORREF ground;
    COLORREF ink;
};

// Every label of the window in the order the Qt window creates them, which
// is their drawing order; the links come last.
const std::array<MainWindow::Label, 12>& MainWindow::Labels() {
    using skin::kFace;
    using skin::kLink;
    using skin::kText;
    constexpr COLORREF kBanner = RGB(255, 255, 255);
    static const std::array<MainWindow::Label, 12> labels{{
        {32, 152, L"Background color:", Font::Bold, kFace, kText},
        {32, 208, L"Corner and side color:", Font::Bold, kFace, kText},
        {216, 152, L"Preview", Font::Bold, kFace, kText},
        {16, 8, L"Orbelle", Font::Banner, kBanner, kText},
        {16, 36, L"Create quick corners for your tables!", Font::Window, kBanner, kText},
        {16, 104, L"Then select the color that you want your corners - check that it looks good  ",
         Font::Window, kFace, kText},
        {16, 88, L"Simply select the background color of your web page", Font::Window, kFace, kText},
        {16, 72, L"Now you can create rounded corners for your tables in just seconds.",
         Font::Window, kFace, kText},
        {16, 120, L"in the preview then select the \"Create corners\" button.", Font::Window, kFace,
         kText},
        {32, 264, L"Corner size:", Font::Bold, kFace, kText},
        // The links: the site's name and slogan, then the one above it.
        {32, 368, Wide(kPromotionLinkText), Font::Link, kFace,
         kLink},
        {32, 352, L"Want to Make Money Online?", Font::Link, kFace, kLink},
    }};
    return labels;
}

MainWindow::MainWindow(HINSTANCE instance, WorkingFolderPlaces places)
    : instance_(instance),
      scale_(ScreenDpi()),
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

    CreateFonts();
    faceBrush_ = CreateSolidBrush(skin::kFace);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    RECT frame{0, 0, scale_(kClientWidth), scale_(kClientHeight)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    CreateWindowExW(0, kClassName, Wide(kApplicationTitle).c_str(), style, CW_USEDEFAULT,
                    CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                    nullptr, instance, this);
    CreateControls();

    const std::array<ACCEL, 4> keys{{
        {FALT | FVIRTKEY, 'B', kBackgroundPicker},
        {FALT | FVIRTKEY, 'C', kCornerPicker},
        {FALT | FVIRTKEY, 'L', kLink},
        {FCONTROL | FVIRTKEY, 'Q', kQuit},
    }};
    keys_ = CreateAcceleratorTableW(const_cast<ACCEL*>(keys.data()), int(keys.size()));
    behaviour_.emplace(*this, std::move(places));
}

MainWindow::~MainWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
    DestroyAcceleratorTable(keys_);
    for (HGDIOBJ object : {HGDIOBJ(windowFont_), HGDIOBJ(boldFont_), HGDIOBJ(linkFont_),
                           HGDIOBJ(bannerFont_), HGDIOBJ(faceBrush_)}) {
        DeleteObject(object);
    }
}

void MainWindow::CreateFonts() {
    // Whatever the system puts in the place of a font it lacks is taken.
    windowFont_ = MakeFont(scale_, L"MS Sans Serif", 11, FW_NORMAL, false);
    boldFont_ = MakeFont(scale_, L"MS Sans Serif", 11, FW_BOLD, false);
    linkFont_ = MakeFont(scale_, L"MS Sans Serif", 11, FW_NORMAL, true);
    // Arial Black is Arial at its heaviest weight; asking for that weight
    // keeps a stand-in for it black too.
    bannerFont_ = MakeFont(scale_, L"Arial Black", 21, FW_BLACK, false);
}

HWND MainWindow::Control(const wchar_t* className, const wchar_t* text, DWORD style, int id,
                         int left, int top, int width, int height) {
    const RECT place = scale_.Rect(left, top, width, height);
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, window_,
                           HMENU(INT_PTR(id)), instance_, nullptr);
}

HWND MainWindow::LabelControl(const Label& label) {
    const std::size_t index = std::size_t(&label - Labels().data());
    HFONT font = label.font == Font::Bold     ? boldFont_
                 : label.font == Font::Link   ? linkFont_
                 : label.font == Font::Banner ? bannerFont_
                                              : windowFont_;
    // Sized to its text in its font, as the Qt label sizes itself.
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, label.text.c_str(), int(label.text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    const bool link = label.ink == skin::kLink;
    // Drawn by the window (SS_OWNERDRAW); the window text is the name a
    // screen reader reads. The links tell of their clicks (SS_NOTIFY).
    const int id = link ? (index == Labels().size() - 2 ? kLink : kOtherLink)
                        : kFirstLabel + int(index);
    HWND control = CreateWindowExW(0, L"STATIC", label.text.c_str(),
                                   WS_CHILD | WS_VISIBLE | SS_OWNERDRAW | (link ? SS_NOTIFY : 0),
                                   scale_(label.left), scale_(label.top), extent.cx, extent.cy,
                                   window_, HMENU(INT_PTR(id)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT, WPARAM(font), FALSE);
    labels_.emplace_back(control, &label);
    return control;
}

void MainWindow::CreateControls() {
    // In the Qt window's order; only the button and the size buttons take
    // the focus, and they are made in their tab order.
    const std::array<Label, 12>& labels = Labels();
    preview_ = Control(L"STATIC", L"Preview", SS_OWNERDRAW, kPreview, kPreviewPlace.left,
                       kPreviewPlace.top, kPreviewPlace.width, kPreviewPlace.height);
    LabelControl(labels[0]);
    swatches_[0] = Control(L"STATIC", L"Background color", SS_OWNERDRAW, kBackgroundSwatch, 32,
                           168, 73, 20);
    pickers_[0] = Control(L"BUTTON", L"Choose the background color (Alt+B)", BS_OWNERDRAW,
                          kBackgroundPicker, 112, 168, 25, 20);
    LabelControl(labels[1]);
    swatches_[1] = Control(L"STATIC", L"Corner and side color", SS_OWNERDRAW, kCornerSwatch, 32,
                           224, 73, 20);
    pickers_[1] = Control(L"BUTTON", L"Choose the corner and side color (Alt+C)", BS_OWNERDRAW,
                          kCornerPicker, 112, 224, 25, 20);
    for (HWND picker : pickers_) SetWindowSubclass(picker, NoFocusButton, 0, 0);
    for (std::size_t label = 2; label < 10; ++label) {
        LabelControl(labels[label]);
        if (label == 4) {
            logo_ = Control(L"STATIC", L"Orbelle logo", SS_OWNERDRAW, kLogo, 344, 0, 57, 49);
        }
    }
    links_[0] = LabelControl(labels[10]);
    links_[1] = LabelControl(labels[11]);
    createButton_ = Control(L"BUTTON", L"Create corners", BS_OWNERDRAW | WS_TABSTOP, kCreate, 32,
                            312, 137, 25);
    largeButton_ = Control(L"BUTTON", L"Large", BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP, kLarge, 32,
                           280, 49, 17);
    smallButton_ = Control(L"BUTTON", L"Small", BS_RADIOBUTTON, kSmall, 96, 280, 49, 17);
    for (HWND control : {createButton_, largeButton_, smallButton_}) {
        SendMessageW(control, WM_SETFONT, WPARAM(windowFont_), FALSE);
    }
    ShowPreviewSet(shownSize_);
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
    behaviour_->Start();
    PlaceCentred();
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(createButton_);
}

bool MainWindow::TakesMessage(MSG& message) {
    if (window_ == nullptr) return false;
    if (TranslateAcceleratorW(window_, keys_, &message)) return true;
    return IsDialogMessageW(window_, &message) != FALSE;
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
            SetTextColor(HDC(w), skin::kText);
            SetBkColor(HDC(w), skin::kFace);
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
            behaviour_->PickBackground();
            break;
        case kCornerPicker:
            behaviour_->PickCorner();
            break;
        case kCreate:
            behaviour_->CreateCorners();
            break;
        case IDOK:
            // Enter presses "Create corners" when it has the focus.
            if (GetFocus() == createButton_) behaviour_->CreateCorners();
            break;
        case kLarge:
        case kSmall:
            // The size already chosen runs nothing; the behaviour then has
            // the buttons and the set shown (ShowPreviewSet).
            if (code == BN_CLICKED) {
                behaviour_->ChooseSize(id == kLarge ? CornerSize::Large : CornerSize::Small);
            }
            break;
        case kLink:
        case kOtherLink:
            if (code == STN_CLICKED || code == 1) behaviour_->OpenLink();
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
    RECT band{client.left, client.top, client.right, scale_(kBannerLine)};
    FillRect(dc, &band, HBRUSH(GetStockObject(WHITE_BRUSH)));
    RECT line{client.left, scale_(kBannerLine), client.right, scale_(kBannerLine + 1)};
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
            Canvas swatch(73, 20, RGB(0, 0, 0));
            swatch.Fill(1, 1, 71, 18, item.CtlID == kBackgroundSwatch ? background_ : corner_);
            swatch.Show(item.hDC, item.rcItem);
            return;
        }
        case kLogo: {
            // Centred in its control; the banner's white shows through.
            Canvas logo(57, 49, RGB(255, 255, 255));
            logo.Draw(logoPicture_, (57 - logoPicture_.width) / 2, (49 - logoPicture_.height) / 2);
            logo.Show(item.hDC, item.rcItem);
            return;
        }
        case kBackgroundPicker:
        case kCornerPicker:
            DrawButton(item, true);
            return;
        case kCreate:
            DrawButton(item, false);
            return;
        default:
            DrawLabel(item);
            return;
    }
}

void MainWindow::DrawButton(const DRAWITEMSTRUCT& item, bool glyph) const {
    const int width = glyph ? 25 : 137;
    const int height = glyph ? 20 : 25;
    Canvas face = ButtonFace(width, height, (item.itemState & ODS_SELECTED) != 0,
                             (item.itemState & ODS_FOCUS) != 0);
    if (glyph) face.Draw(pencil_, (width - pencil_.width) / 2, (height - pencil_.height) / 2, kGlyphGround);
    face.Show(item.hDC, item.rcItem);
    if (glyph) return;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, skin::kText);
    HGDIOBJ old = SelectObject(item.hDC, windowFont_);
    RECT text = item.rcItem;
    DrawTextW(item.hDC, L"Create corners", -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, old);
}

void MainWindow::DrawLabel(const DRAWITEMSTRUCT& item) const {
    for (const auto& [control, label] : labels_) {
        if (control != item.hwndItem) continue;
        HBRUSH ground = CreateSolidBrush(label->ground);
        FillRect(item.hDC, &item.rcItem, ground);
        DeleteObject(ground);
        SetBkMode(item.hDC, TRANSPARENT);
        SetTextColor(item.hDC, label->ink);
        HGDIOBJ old = SelectObject(item.hDC, HFONT(SendMessageW(control, WM_GETFONT, 0, 0)));
        TextOutW(item.hDC, 0, 0, label->text.c_str(), int(label->text.size()));
        SelectObject(item.hDC, old);
    }
}

void MainWindow::DrawPreview(HDC dc, const RECT& on) const {
    // The Qt window's drawing order: the background square (one pixel short
    // of its 152 x 152 control each way), the Large set, the etched frame
    // over the background's edge, the Small set.
    Canvas preview(kPreviewPlace.width, kPreviewPlace.height, skin::kFace);
    preview.Fill(0, 0, 151, 151, background_);
    if (shownSize_ == CornerSize::Large) DrawPreviewSet(preview, CornerSize::Large);
    preview.Ring(1, 1, 152, 152, skin::kHighlight);
    preview.Ring(0, 0, 152, 152, skin::kShadow);
    if (shownSize_ == CornerSize::Small) DrawPreviewSet(preview, CornerSize::Small);
    preview.Show(dc, on);
}

void MainWindow::DrawPreviewSet(Canvas& canvas, CornerSize size) const {
    const bool large = size == CornerSize::Large;
    const PreviewGrid& grid = large ? kLargeGrid : kSmallGrid;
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
    canvas.Fill(grid.left + grid.step, grid.top + grid.step, grid.size - 1, grid.size - 1, corner_);
}

void MainWindow::ShowColours(Colour background, Colour corner) {
    background_ = background;
    corner_ = corner;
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
