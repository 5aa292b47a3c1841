#include "MainWindow.h"

#include "Application.h"
#include "ApplicationTitle.h"
#include "DesktopOpener.h"
#include "EnterPresses.h"
#include "ErrorDisplay.h"
#include "FileIO.h"
#include "InstalledCopy.h"
#include "LocalPath.h"
#include "Look.h"
#include "Promotion.h"
#include "QuestionBox.h"
#include "ScreenReaderNames.h"
#include "TilePicture.h"
#include "TileWindows.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>
#include <string>
#include <utility>

namespace orbelle {
namespace {

// A font by family and character height in pixels.
QFont PixelFont(const char* family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont BannerFont() { return PixelFont("Arial Black", 21); }

QFont BoldFont() {
    QFont font = WindowFont();
    font.setBold(true);
    return font;
}

QFont LinkFont() {
    QFont font = WindowFont();
    font.setUnderline(true);
    return font;
}

// The keys for what the window otherwise offers only to the mouse: the
// pencil buttons take no focus and the links are no tab stops. No control
// of the window has a mnemonic, so none of them is taken.
const QKeySequence kBackgroundKey(Qt::ALT | Qt::Key_B);
const QKeySequence kCornerKey(Qt::ALT | Qt::Key_C);
const QKeySequence kLinkKey(Qt::ALT | Qt::Key_L);
const QKeySequence kQuitKey(Qt::CTRL | Qt::Key_Q);

// "Alt+B", as the desktop writes the key.
QString KeyName(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// A control's tooltip, naming its key after what it does.
QString TipWithKey(const QString& tip, const QKeySequence& key) {
    return tip + " (" + KeyName(key) + ")";
}

template <typename Control>
Control* Placed(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

// Where a preview set's grid begins and how far apart its cells are.
struct PreviewGrid {
    int left;
    int top;
    int step;
    int size;  // of a cell
};
constexpr PreviewGrid kLargeGrid{232, 184, 40, 41};
constexpr PreviewGrid kSmallGrid{256, 208, 24, 25};

PictureBox* PreviewCell(QWidget* parent, const PreviewGrid& grid, const TileWindow& window) {
    return Placed(new PictureBox(parent), grid.left + grid.step * window.column,
                  grid.top + grid.step * window.row, grid.size, grid.size);
}

// Makes the cells of the tiles of one figure, in the order of the tile files.
void CreateCells(QWidget* parent, std::array<PictureBox*, 8>& cells, const PreviewGrid& grid,
                 Figure figure) {
    for (std::size_t tile = 0; tile < kTileWindows.size(); ++tile) {
        if (kTileWindows[tile].figure == figure) {
            cells[tile] = PreviewCell(parent, grid, kTileWindows[tile]);
        }
    }
}

Shape* PreviewCentre(QWidget* parent, const PreviewGrid& grid, Colour colour) {
    return Placed(new Shape(parent, colour, Shape::Outline::None), grid.left + grid.step,
                  grid.top + grid.step, grid.size, grid.size);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent), behaviour_(*this, ThisProgramsWorkingFolderPlaces) {
    // The skin gives the window its face by this name.
    setObjectName("MainWindow");
    setWindowTitle(kApplicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(402, 390);
    setFont(WindowFont());
    setAttribute(Qt::WA_StyledBackground);
    setWindowIcon(ProgramIcon());

    createLargeCorners();
    createColourChoosers();
    createLargeSidesAndCentre();
    createBanner();
    createInstructions();
    createSmallSet();
    createLinksAndButton();
    createSizeButtons();
    nameForScreenReaders();

    connect(createButton_, &QPushButton::clicked, this, [this] { behaviour_.CreateCorners(); });
    connect(backgroundPicker_, &QToolButton::clicked, this,
            [this] { behaviour_.PickBackground(); });
    connect(cornerPicker_, &QToolButton::clicked, this, [this] { behaviour_.PickCorner(); });
    // A size button runs the switch when it becomes selected; clicking the
    // selected one again runs nothing.
    for (RadioButton* button : {largeButton_, smallButton_}) {
        connect(button, &QRadioButton::toggled, this, [this](bool selected) {
            if (selected) behaviour_.ChooseSize(SelectedSize());
        });
    }
    for (LinkLabel* link : promotionLinks_) {
        connect(link, &LinkLabel::Clicked, this, [this] { behaviour_.OpenLink(); });
    }
    // The pickers' keys are their own (QAbstractButton::setShortcut); the
    // two links share one, since both open the same address.
    connect(new QShortcut(kLinkKey, this), &QShortcut::activated, this,
            [this] { behaviour_.OpenLink(); });
    // The desktops' key to quit closes the window, which ends the program as
    // the close button does. Named outright: QKeySequence::Quit is empty
    // wherever the platform follows Windows' keys, Qt's offscreen one too.
    connect(new QShortcut(kQuitKey, this), &QShortcut::activated, this, &QWidget::close);
    // Errors from now on, the first preview's included, show over this window,
    // which is placed where it will show: an error box centres on it.
    PlaceCentred(*this);
    SetErrorDisplayOwner(this);
    // The first preview is written and loaded before the window first shows.
    behaviour_.Start();
}

void MainWindow::createLargeCorners() {
    previewBackground_ = Placed(new Shape(this, behaviour_.CurrentSettings().background, Shape::Outline::None), 216,
                                168, 152, 152);
    CreateCells(this, largePreview_.cells, kLargeGrid, Figure::Disc);
}

void MainWindow::createColourChoosers() {
    const QPixmap pencil = GlyphFromBitmap(QImage(":/pencil16.xpm"));
    backgroundLabel_ = new Label(this, {32, 152}, "Background color:", BoldFont());
    backgroundSwatch_ =
        Placed(new Shape(this, behaviour_.CurrentSettings().background, Shape::Outline::Black), 32, 168, 73, 20);
    backgroundPicker_ = Placed(new SpeedButton(this, pencil), 112, 168, 25, 20);
    cornerLabel_ = new Label(this, {32, 208}, "Corner and side color:", BoldFont());
    cornerSwatch_ =
        Placed(new Shape(this, behaviour_.CurrentSettings().corner, Shape::Outline::Black), 32, 224, 73, 20);
    cornerPicker_ = Placed(new SpeedButton(this, pencil), 112, 224, 25, 20);
}

void MainWindow::createLargeSidesAndCentre() {
    previewLabel_ = new Label(this, {216, 152}, "Preview", BoldFont());
    CreateCells(this, largePreview_.cells, kLargeGrid, Figure::Square);
    largePreview_.centre = PreviewCentre(this, kLargeGrid, behaviour_.CurrentSettings().corner);
}

void MainWindow::createBanner() {
    // Reaches past the left, top and right edges: only its bottom outline,
    // the line at y = 56, shows.
    banner_ = Placed(new Shape(this, kWhite, Shape::Outline::Black), -8, -8, 681, 65);
    bannerTitle_ = new Label(this, {16, 8}, "Orbelle", BannerFont());
    bannerTagline_ =
        new Label(this, {16, 36}, "Create quick corners for your tables!", WindowFont());
    logo_ = Placed(new PictureBox(this, PictureBox::Placement::Centred), 344, 0, 57, 49);
    logo_->SetPicture(QPixmap(":/worker48.xpm"));
}

void MainWindow::createInstructions() {
    // Created third, second, first and fourth line, as ever; screen readers
    // read them from the top (controlsInReadingOrder).
    instructions_[2] =
        new Label(this, {16, 104},
                  "Then select the color that you want your corners - check that it looks good  ",
                  WindowFont());
    instructions_[1] = new Label(
        this, {16, 88}, "Simply select the background color of your web page", WindowFont());
    instructions_[0] =
        new Label(this, {16, 72},
                  "Now you can create rounded corners for your tables in just seconds.",
                  WindowFont());
    instructions_[3] =
        new Label(this, {16, 120}, "in the preview then select the \"Create corners\" button.",
                  WindowFont());
}

void MainWindow::createSmallSet() {
    previewFrame_ = Placed(new Bevel(this), 216, 168, 153, 153);
    sizeLabel_ = new Label(this, {32, 264}, "Corner size:", BoldFont());
    CreateCells(this, smallPreview_.cells, kSmallGrid, Figure::Disc);
    CreateCells(this, smallPreview_.cells, kSmallGrid, Figure::Square);
    smallPreview_.centre = PreviewCentre(this, kSmallGrid, behaviour_.CurrentSettings().corner);
    for (QWidget* control : smallPreview_.controls()) {
        control->hide();
    }
}

void MainWindow::createLinksAndButton() {
    promotionLinks_[0] = new LinkLabel(this, {32, 368}, kPromotionLinkText, LinkFont());
    promotionLinks_[1] = new LinkLabel(this, {32, 352}, "Want to Make Money Online?", LinkFont());
    createButton_ = Placed(new QPushButton("Create corners", this), 32, 312, 137, 25);
    createButton_->setFocusPolicy(Qt::StrongFocus);
    PressOnEnter(*createButton_);
}

void MainWindow::createSizeButtons() {
    largeButton_ = Placed(new RadioButton(this, "Large"), 32, 280, 49, 17);
    smallButton_ = Placed(new RadioButton(this, "Small"), 96, 280, 49, 17);
    (behaviour_.CurrentSettings().size == CornerSize::Large ? largeButton_ : smallButton_)
        ->setChecked(true);
}

void MainWindow::nameForScreenReaders() {
    SetScreenReaderName(*banner_, "Banner");
    SetScreenReaderName(*logo_, "Orbelle logo");

    SetScreenReaderName(*backgroundSwatch_, "Background color");
    backgroundSwatch_->DescribeFill();
    SetScreenReaderName(*cornerSwatch_, "Corner and side color");
    cornerSwatch_->DescribeFill();
    struct Picker {
        SpeedButton* button;
        QString name;
        QKeySequence key;
    };
    const std::array<Picker, 2> pickers{
        {{backgroundPicker_, "Choose the background color", kBackgroundKey},
         {cornerPicker_, "Choose the corner and side color", kCornerKey}}};
    for (const Picker& picker : pickers) {
        // The button's own shortcut, which its accessible interface offers
        // as the key of its press action.
        picker.button->setShortcut(picker.key);
        SetScreenReaderName(*picker.button, picker.name, "Shortcut: " + KeyName(picker.key));
        picker.button->setToolTip(TipWithKey(picker.name, picker.key));
    }

    // The size buttons and "Create corners" are named by their captions.
    largeButton_->setAccessibleDescription("Corner tiles of " + TileSizeText(CornerSize::Large));
    smallButton_->setAccessibleDescription("Corner tiles of " + TileSizeText(CornerSize::Small));
    createButton_->setAccessibleDescription(
        "Saves a page and its eight tiles into a folder you choose");

    SetScreenReaderName(*previewBackground_, "Preview");
    SetScreenReaderName(*previewFrame_, "Preview frame");
    SetScreenReaderName(*largePreview_.centre, "Center of the preview");
    SetScreenReaderName(*smallPreview_.centre, "Center of the preview");
    NamePreviewCells(largePreview_.cells);
    NamePreviewCells(smallPreview_.cells);
    describePreview();
    // Connected before the size switch, so that the description has changed
    // by the time the switch runs, also when the switch then fails.
    connect(largeButton_, &QRadioButton::toggled, previewBackground_,
            [this] { describePreview(); });

    for (LinkLabel* link : promotionLinks_) {
        link->SetKeyBinding(kLinkKey);
        const QString address(kPromotionalAddress);
        SetScreenReaderName(
            *link, link->text(),
            "Opens " + address + " in your browser. Shortcut: " + KeyName(kLinkKey));
        link->setToolTip(TipWithKey(address, kLinkKey));
    }
}

void MainWindow::describePreview() {
    const CornerSize size = SelectedSize();
    const std::array<PictureBox*, 8>& shown = previewOf(size).cells;
    const bool loaded = std::any_of(shown.begin(), shown.end(), [](const PictureBox* cell) {
        return !cell->Picture().isNull();
    });
    previewBackground_->setAccessibleDescription(PreviewDescription(size, loaded));
    DescribePreviewCells(largePreview_.cells, CornerSize::Large);
    DescribePreviewCells(smallPreview_.cells, CornerSize::Small);
}

CornerSize MainWindow::SelectedSize() const {
    return largeButton_->isChecked() ? CornerSize::Large : CornerSize::Small;
}

void MainWindow::ShowColours(Colour background, Colour corner) {
    for (Shape* shape : {backgroundSwatch_, previewBackground_}) {
        shape->SetFill(background);
    }
    for (Shape* shape : {cornerSwatch_, largePreview_.centre, smallPreview_.centre}) {
        shape->SetFill(corner);
    }
}

void MainWindow::ShowPreviewSet(CornerSize size) {
    for (QWidget* control : largePreview_.controls()) {
        control->setVisible(size == CornerSize::Large);
    }
    for (QWidget* control : smallPreview_.controls()) {
        control->setVisible(size == CornerSize::Small);
    }
}

void MainWindow::ShowTiles(CornerSize size, const std::array<RgbImage, 8>& tiles) {
    const std::array<PictureBox*, 8>& cells = previewOf(size).cells;
    for (std::size_t tile = 0; tile < cells.size(); ++tile) {
        cells[tile]->SetPicture(TilePicture(tiles[tile]));
    }
    describePreview();
}

std::optional<Colour> MainWindow::ChooseColour(Colour start) {
    colourDialog_.SetCurrentColour(start);
    if (!colourDialog_.Execute(this)) return std::nullopt;
    return colourDialog_.CurrentColour();
}

std::optional<std::filesystem::path> MainWindow::ChoosePageFile(
    const std::filesystem::path& suggested, const QuestionBeforeTaking& questionFor) {
    const std::optional<QString> chosen =
        saveDialog_.Execute(this, QString::fromStdString(PathText(suggested)), questionFor);
    if (!chosen) return std::nullopt;
    return LocalPath(*chosen);
}

bool MainWindow::Ask(const Question& question) { return AskInBox(this, question); }

void MainWindow::ShowError(const std::string& text) { ShowErrorMessage(text); }

void MainWindow::OpenPage(const std::filesystem::path& page, std::function<void()> failed) {
    OpenOnDesktop(QUrl::fromLocalFile(QString::fromStdString(PathText(page))), *this,
                  std::move(failed));
}

void MainWindow::OpenAddress(const std::string& address, std::function<void()> failed) {
    OpenOnDesktop(QUrl(QString::fromStdString(address)), *this, std::move(failed));
}

QList<QWidget*> MainWindow::controlsInReadingOrder() const {
    QList<QWidget*> controls{bannerTitle_, bannerTagline_, logo_};
    for (Label* line : instructions_) {
        controls << line;
    }
    controls << backgroundLabel_ << backgroundSwatch_ << backgroundPicker_ << cornerLabel_
             << cornerSwatch_ << cornerPicker_ << previewLabel_ << previewBackground_;
    // The cells row by row. Only the set of the selected size shows; the
    // other is there, hidden, as it is for the window's own drawing.
    for (const PreviewSet* set : {&largePreview_, &smallPreview_}) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const bool middle = row == 1 && column == 1;
                controls << (middle ? static_cast<QWidget*>(set->centre) : set->cellAt(row, column));
            }
        }
    }
    controls << sizeLabel_ << largeButton_ << smallButton_ << createButton_ << promotionLinks_[1]
             << promotionLinks_[0];
    controls.removeAll(nullptr);
    return controls;
}

const MainWindow::PreviewSet& MainWindow::previewOf(CornerSize size) const {
    return size == CornerSize::Large ? largePreview_ : smallPreview_;
}

PictureBox* MainWindow::PreviewSet::cellAt(int row, int column) const {
    return cells[std::size_t(TileIndexAt(row, column))];
}

std::array<QWidget*, 9> MainWindow::PreviewSet::controls() const {
    std::array<QWidget*, 9> controls{};
    std::copy(cells.begin(), cells.end(), controls.begin());
    controls.back() = centre;
    return controls;
}

}  // namespace orbelle
