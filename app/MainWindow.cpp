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

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QKeySequence QtKey(Key key) {
    const Qt::Modifier modifier = key.modifier == Key::Modifier::Alt ? Qt::ALT : Qt::CTRL;
    return QKeySequence(modifier | Qt::Key(Qt::Key_A + (key.letter - 'A')));
}

template <typename Control>
Control* Placed(Control* control, const Place& place) {
    control->setGeometry(place.left, place.top, place.width, place.height);
    return control;
}

PictureBox* PreviewCell(QWidget* parent, const PreviewGrid& grid, const TileWindow& window) {
    return Placed(new PictureBox(parent), {grid.left + grid.step * window.column,
                                           grid.top + grid.step * window.row, grid.size, grid.size});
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
    return Placed(new Shape(parent, colour, Shape::Outline::None),
                  {grid.left + grid.step, grid.top + grid.step, grid.size, grid.size});
}

}  // namespace

MainWindow::MainWindow(const WindowLayout& layout, QWidget* parent)
    : QWidget(parent),
      layout_(layout),
      behaviour_(*this, ThisProgramsWorkingFolderPlaces, layout.start) {
    // The skin gives the window its face by this name.
    setObjectName("MainWindow");
    setWindowTitle(kApplicationTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(layout_.width, layout_.height);
    setFont(QtFont(layout_.windowFont));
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
    // Only the start size's set shows.
    ShowPreviewSet(behaviour_.CurrentSettings().size);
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
    connect(new QShortcut(QtKey(layout_.linkKey), this), &QShortcut::activated, this,
            [this] { behaviour_.OpenLink(); });
    // The desktops' key to quit closes the window, which ends the program as
    // the close button does. Named outright: QKeySequence::Quit is empty
    // wherever the platform follows Windows' keys, Qt's offscreen one too.
    connect(new QShortcut(QtKey(layout_.quitKey), this), &QShortcut::activated, this, &QWidget::close);
    // Errors from now on, the first preview's included, show over this window,
    // which is placed where it will show: an error box centres on it.
    PlaceCentred(*this);
    SetErrorDisplayOwner(this);
    // The first preview is written and loaded before the window first shows.
    behaviour_.Start();
}

Label* MainWindow::createLine(const TextLine& line) {
    return new Label(this, {line.left, line.top}, Text(line.text), QtFont(layout_.FontOf(line.font)));
}

void MainWindow::createLargeCorners() {
    previewBackground_ = Placed(
        new Shape(this, behaviour_.CurrentSettings().background, Shape::Outline::None), layout_.preview);
    CreateCells(this, largePreview_.cells, layout_.largeGrid, Figure::Disc);
}

void MainWindow::createColourChoosers() {
    const QPixmap pencil = GlyphFromBitmap(QImage(":/pencil16.xpm"));
    const Settings& settings = behaviour_.CurrentSettings();
    backgroundLabel_ = createLine(layout_.background.label);
    backgroundSwatch_ =
        Placed(new Shape(this, settings.background, Shape::Outline::Black), layout_.background.swatch);
    backgroundPicker_ = Placed(new SpeedButton(this, pencil), layout_.background.picker);
    cornerLabel_ = createLine(layout_.boxColour.label);
    cornerSwatch_ =
        Placed(new Shape(this, settings.boxColour, Shape::Outline::Black), layout_.boxColour.swatch);
    cornerPicker_ = Placed(new SpeedButton(this, pencil), layout_.boxColour.picker);
}

void MainWindow::createLargeSidesAndCentre() {
    previewLabel_ = createLine(layout_.previewLabel);
    CreateCells(this, largePreview_.cells, layout_.largeGrid, Figure::Square);
    largePreview_.centre = PreviewCentre(this, layout_.largeGrid, behaviour_.CurrentSettings().boxColour);
}

void MainWindow::createBanner() {
    banner_ = Placed(new Shape(this, kWhite, Shape::Outline::Black), layout_.banner);
    bannerTitle_ = createLine(layout_.title);
    bannerTagline_ = createLine(layout_.tagline);
    logo_ = Placed(new PictureBox(this, PictureBox::Placement::Centred), layout_.logo);
    logo_->SetPicture(QPixmap(":/worker48.xpm"));
}

void MainWindow::createInstructions() {
    // Created third, second, first and fourth line, as ever; screen readers
    // read them from the top (controlsInReadingOrder).
    for (const std::size_t line : {2, 1, 0, 3}) {
        instructions_[line] = createLine(layout_.instructions[line]);
    }
}

void MainWindow::createSmallSet() {
    previewFrame_ = Placed(new Bevel(this), layout_.previewFrame);
    sizeLabel_ = createLine(layout_.sizeLabel);
    CreateCells(this, smallPreview_.cells, layout_.smallGrid, Figure::Disc);
    CreateCells(this, smallPreview_.cells, layout_.smallGrid, Figure::Square);
    smallPreview_.centre = PreviewCentre(this, layout_.smallGrid, behaviour_.CurrentSettings().boxColour);
}

void MainWindow::createLinksAndButton() {
    for (std::size_t link = 0; link < promotionLinks_.size(); ++link) {
        const TextLine& line = layout_.links[link];
        promotionLinks_[link] = new LinkLabel(this, {line.left, line.top}, Text(line.text),
                                              QtFont(layout_.FontOf(line.font)));
    }
    createButton_ = Placed(new QPushButton(Text(layout_.createCaption), this), layout_.createButton);
    createButton_->setFocusPolicy(Qt::StrongFocus);
    PressOnEnter(*createButton_);
}

void MainWindow::createSizeButtons() {
    std::array<RadioButton*, 2> buttons{};
    for (std::size_t button = 0; button < buttons.size(); ++button) {
        const SizeButton& size = layout_.sizes[button];
        buttons[button] = Placed(new RadioButton(this, Text(size.caption)), size.place);
        buttons[button]->setAccessibleDescription(QString::fromStdString(SizeDescription(size.size)));
        if (size.size == behaviour_.CurrentSettings().size) buttons[button]->setChecked(true);
    }
    largeButton_ = buttons[0];
    smallButton_ = buttons[1];
}

void MainWindow::nameForScreenReaders() {
    SetScreenReaderName(*banner_, Text(layout_.bannerName));
    SetScreenReaderName(*logo_, Text(layout_.logoName));

    struct Choice {
        Shape* swatch;
        SpeedButton* picker;
        const ColourChoice& layout;
    };
    for (const Choice& choice : {Choice{backgroundSwatch_, backgroundPicker_, layout_.background},
                                 Choice{cornerSwatch_, cornerPicker_, layout_.boxColour}}) {
        SetScreenReaderName(*choice.swatch, Text(choice.layout.swatchName));
        choice.swatch->DescribeFill();
        // The button's own shortcut, which its accessible interface offers
        // as the key of its press action.
        choice.picker->setShortcut(QtKey(choice.layout.key));
        SetScreenReaderName(*choice.picker, Text(choice.layout.pickerName),
                            QString::fromStdString(KeyDescription(choice.layout.key)));
        choice.picker->setToolTip(
            QString::fromStdString(ToolTip(choice.layout.pickerName, choice.layout.key)));
    }

    // The size buttons and "Create corners" are named by their captions.
    createButton_->setAccessibleDescription(Text(layout_.createDescription));

    SetScreenReaderName(*previewBackground_, Text(layout_.previewName));
    SetScreenReaderName(*previewFrame_, Text(layout_.previewFrameName));
    SetScreenReaderName(*largePreview_.centre, Text(layout_.centreName));
    SetScreenReaderName(*smallPreview_.centre, Text(layout_.centreName));
    NamePreviewCells(largePreview_.cells);
    NamePreviewCells(smallPreview_.cells);
    describePreview();
    // Connected before the size switch, so that the description has changed
    // by the time the switch runs, also when the switch then fails.
    connect(largeButton_, &QRadioButton::toggled, previewBackground_,
            [this] { describePreview(); });

    for (LinkLabel* link : promotionLinks_) {
        link->SetKeyBinding(QtKey(layout_.linkKey));
        SetScreenReaderName(*link, link->text(),
                            QString::fromStdString(LinkDescription(layout_.linkKey)));
        link->setToolTip(QString::fromStdString(LinkToolTip(layout_.linkKey)));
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

void MainWindow::ShowColours(Colour background, Colour boxColour) {
    for (Shape* shape : {backgroundSwatch_, previewBackground_}) {
        shape->SetFill(background);
    }
    for (Shape* shape : {cornerSwatch_, largePreview_.centre, smallPreview_.centre}) {
        shape->SetFill(boxColour);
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
