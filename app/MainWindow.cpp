#include "MainWindow.h"

#include "ApplicationTitle.h"
#include "CreateCorners.h"
#include "EnterPresses.h"
#include "Guard.h"
#include "LocalPath.h"
#include "MakeTiles.h"
#include "Promotion.h"
#include "Question.h"
#include "ScreenReaderNames.h"
#include "TilePicture.h"
#include "TileWindows.h"
#include "WorkingFolderChoice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QImage>

namespace orbelle {
namespace {

// A font by family and character height in pixels.
QFont PixelFont(const char* family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont WindowFont() { return PixelFont("MS Sans Serif", 11); }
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

template <typename Control>
Control* Placed(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

PictureBox* PreviewCell(QWidget* parent, int left, int top, int size) {
    return Placed(new PictureBox(parent), left, top, size, size);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("MainWindow");
    setWindowTitle(kApplicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(402, 390);
    setFont(WindowFont());
    setAttribute(Qt::WA_StyledBackground);
    QIcon icon(":/worker16.xpm");
    icon.addFile(":/worker40.xpm");
    setWindowIcon(icon);

    CreateLargeCorners();
    CreateColourChoosers();
    CreateLargeSidesAndCentre();
    CreateBanner();
    CreateInstructions();
    CreateSmallSet();
    CreateLinksAndButton();
    CreateSizeButtons();
    NameForScreenReaders(*this);

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QToolButton::clicked, this, Guarded([this] { SpeedButton2Click(); }));
    // A size button runs the switch when it becomes selected; clicking the
    // selected one again runs nothing.
    const auto sizeSwitch = Guarded([this] { RadioButton1Click(); });
    for (RadioButton* button : {RadioButton1, RadioButton2}) {
        connect(button, &QRadioButton::toggled, this, [sizeSwitch](bool selected) {
            if (selected) sizeSwitch();
        });
    }
    for (LinkLabel* link : {Label11, Label12}) {
        connect(link, &LinkLabel::Clicked, this, Guarded([this] { Label11Click(); }));
    }
    Guarded([this] { FormCreate(); })();
}

void MainWindow::CreateLargeCorners() {
    Shape9 = Placed(new Shape(this, settings_.background, Shape::Outline::None), 216, 168, 152,
                    152);
    Image1 = PreviewCell(this, 232, 184, 41);
    Image2 = PreviewCell(this, 312, 184, 41);
    Image3 = PreviewCell(this, 232, 264, 41);
    Image4 = PreviewCell(this, 312, 264, 41);
}

void MainWindow::CreateColourChoosers() {
    const QPixmap pencil = GlyphFromBitmap(QImage(":/pencil16.xpm"));
    Label1 = new Label(this, {32, 152}, "Background color:", BoldFont());
    Shape1 =
        Placed(new Shape(this, settings_.background, Shape::Outline::Black), 32, 168, 73, 20);
    SpeedButton1 = Placed(new SpeedButton(this, pencil), 112, 168, 25, 20);
    Label2 = new Label(this, {32, 208}, "Corner and side color:", BoldFont());
    Shape2 = Placed(new Shape(this, settings_.corner, Shape::Outline::Black), 32, 224, 73, 20);
    SpeedButton2 = Placed(new SpeedButton(this, pencil), 112, 224, 25, 20);
}

void MainWindow::CreateLargeSidesAndCentre() {
    Label3 = new Label(this, {216, 152}, "Preview", BoldFont());
    Image5 = PreviewCell(this, 272, 184, 41);
    Image6 = PreviewCell(this, 312, 224, 41);
    Image7 = PreviewCell(this, 232, 224, 41);
    Image8 = PreviewCell(this, 272, 264, 41);
    Shape7 = Placed(new Shape(this, settings_.corner, Shape::Outline::None), 272, 224, 41, 41);
}

void MainWindow::CreateBanner() {
    // Reaches past the left, top and right edges: only its bottom outline,
    // the line at y = 56, shows.
    Shape8 = Placed(new Shape(this, kWhite, Shape::Outline::Black), -8, -8, 681, 65);
    Label4 = new Label(this, {16, 8}, "Orbelle", BannerFont());
    Label5 = new Label(this, {16, 36}, "Create quick corners for your tables!", WindowFont());
    Image9 = Placed(new PictureBox(this, PictureBox::Placement::Centred), 344, 0, 57, 49);
    Image9->SetPicture(QPixmap(":/worker48.xpm"));
}

void MainWindow::CreateInstructions() {
    Label8 =
        new Label(this, {16, 104},
                  "Then select the color that you want your corners - check that it looks good  ",
                  WindowFont());
    Label7 = new Label(this, {16, 88}, "Simply select the background color of your web page",
                       WindowFont());
    Label6 = new Label(this, {16, 72},
                       "Now you can create rounded corners for your tables in just seconds.",
                       WindowFont());
    Label9 = new Label(this, {16, 120}, "in the preview then select the \"Create corners\" button.",
                       WindowFont());
}

void MainWindow::CreateSmallSet() {
    Bevel1 = Placed(new Bevel(this), 216, 168, 153, 153);
    Label10 = new Label(this, {32, 264}, "Corner size:", BoldFont());
    Image10 = PreviewCell(this, 256, 208, 25);
    Image11 = PreviewCell(this, 304, 208, 25);
    Image12 = PreviewCell(this, 256, 256, 25);
    Image13 = PreviewCell(this, 304, 256, 25);
    Image14 = PreviewCell(this, 280, 208, 25);
    Image15 = PreviewCell(this, 304, 232, 25);
    Image16 = PreviewCell(this, 256, 232, 25);
    Image17 = PreviewCell(this, 280, 256, 25);
    Shape11 = Placed(new Shape(this, settings_.corner, Shape::Outline::None), 280, 232, 25, 25);
    for (QWidget* control : SmallSet()) {
        control->hide();
    }
}

void MainWindow::CreateLinksAndButton() {
    Label11 = new LinkLabel(this, {32, 368}, kPromotionLinkText, LinkFont());
    Label12 = new LinkLabel(this, {32, 352}, "Want to Make Money Online?", LinkFont());
    BitBtn1 = Placed(new QPushButton("Create corners", this), 32, 312, 137, 25);
    BitBtn1->setFocusPolicy(Qt::StrongFocus);
    PressOnEnter(*BitBtn1);
}

void MainWindow::CreateSizeButtons() {
    RadioButton1 = Placed(new RadioButton(this, "Large"), 32, 280, 49, 17);
    RadioButton2 = Placed(new RadioButton(this, "Small"), 96, 280, 49, 17);
    (settings_.size == CornerSize::Large ? RadioButton1 : RadioButton2)->setChecked(true);
}

void MainWindow::FormCreate() { RefreshPreview(); }

void MainWindow::RefreshPreview() {
    const std::filesystem::path folder = ChooseWorkingFolder();
    MakeTiles(folder, settings_);
    // Every file is read before any cell changes, so that a failure leaves
    // the preview as it was.
    std::array<QPixmap, kTileWindows.size()> pictures;
    for (std::size_t tile = 0; tile < pictures.size(); ++tile) {
        pictures[tile] = ReadTilePicture(folder / kTileWindows[tile].fileName);
    }
    const std::array<PictureBox*, 8> cells =
        settings_.size == CornerSize::Large ? LargeCells() : SmallCells();
    for (std::size_t tile = 0; tile < cells.size(); ++tile) {
        cells[tile]->SetPicture(pictures[tile]);
    }
}

void MainWindow::SpeedButton1Click() { PickColour(settings_.background); }

void MainWindow::SpeedButton2Click() { PickColour(settings_.corner); }

void MainWindow::PickColour(Colour& colour) {
    ColorDialog1.SetCurrentColour(colour);
    if (!ColorDialog1.Execute(this)) {
        return;
    }
    colour = ColorDialog1.CurrentColour();
    ShowColours();
    RefreshPreview();
}

void MainWindow::ShowColours() {
    for (Shape* shape : {Shape1, Shape9}) {
        shape->SetFill(settings_.background);
    }
    for (Shape* shape : {Shape2, Shape7, Shape11}) {
        shape->SetFill(settings_.corner);
    }
}

void MainWindow::RadioButton1Click() {
    settings_.size = RadioButton1->isChecked() ? CornerSize::Large : CornerSize::Small;
    for (QWidget* control : LargeSet()) {
        control->setVisible(settings_.size == CornerSize::Large);
    }
    for (QWidget* control : SmallSet()) {
        control->setVisible(settings_.size == CornerSize::Small);
    }
    RefreshPreview();
}

void MainWindow::Label11Click() {
    // The desktop hands the address to its browser; no command line is
    // built, and whether a browser started is not looked at.
    QDesktopServices::openUrl(QUrl(kPromotionalAddress));
}

void MainWindow::BitBtn1Click() {
    if (!SaveDialog1.Execute(this)) {
        return;
    }
    CreateCorners(LocalPath(SaveDialog1.FileName()), settings_);
    if (AskYesNo(this, "Do you want to view your table now?")) {
        // The desktop opens it with its program for HTML files; nothing waits.
        QDesktopServices::openUrl(QUrl::fromLocalFile(SaveDialog1.FileName()));
    }
}

std::array<PictureBox*, 8> MainWindow::LargeCells() const {
    return {Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8};
}

std::array<PictureBox*, 8> MainWindow::SmallCells() const {
    return {Image10, Image11, Image12, Image13, Image14, Image15, Image16, Image17};
}

std::array<QWidget*, 9> MainWindow::LargeSet() const {
    return {Image1, Image5, Image2, Image7, Shape7, Image6, Image3, Image8, Image4};
}

std::array<QWidget*, 9> MainWindow::SmallSet() const {
    return {Image10, Image14, Image11, Image16, Shape11, Image15, Image12, Image17, Image13};
}

}  // namespace orbelle
