#include "Application.h"
#include "DialogScript.h"
#include "FileIO.h"
#include "JpegCodec.h"
#include "QtColour.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// A preview cell: the tile file it shows and its place in either set. The
// order is the drawing order: corners, then sides.
struct Cell {
    const char* file;
    QPoint large;
    QPoint small;
};

const std::array<Cell, 8> kCells{{
    {"corner1.jpg", {232, 184}, {256, 208}},
    {"corner2.jpg", {312, 184}, {304, 208}},
    {"corner3.jpg", {232, 264}, {256, 256}},
    {"corner4.jpg", {312, 264}, {304, 256}},
    {"side1.jpg", {272, 184}, {280, 208}},
    {"side2.jpg", {312, 224}, {304, 232}},
    {"side3.jpg", {232, 224}, {256, 232}},
    {"side4.jpg", {272, 264}, {280, 256}},
}};

const QPoint kLargeCentre(272, 224);
const QPoint kSmallCentre(280, 232);

RgbImage ReadTile(const QString& name) {
    return DecodeJpeg(ReadWholeFile(QFile::encodeName(WorkingFolder() + "/" + name).toStdString()));
}

QColor PixelOf(const RgbImage& tile, int x, int y) {
    const std::uint8_t* pixel = tile.Pixel(x, y);
    return QColor(pixel[0], pixel[1], pixel[2]);
}

// What the window must show at a point of a preview set: the centre square
// drawn last (one pixel short of its control in each direction), else the
// last-drawn cell there, showing its tile from its top-left corner.
QColor ExpectedAt(QPoint at, int tileSize, const std::array<RgbImage, 8>& tiles, QColor centre) {
    const bool large = tileSize == 41;
    const QPoint centreAt = large ? kLargeCentre : kSmallCentre;
    if (QRect(centreAt, QSize(tileSize - 1, tileSize - 1)).contains(at)) {
        return centre;
    }
    QColor shown;
    for (std::size_t cell = 0; cell < kCells.size(); ++cell) {
        const QPoint origin = large ? kCells[cell].large : kCells[cell].small;
        if (QRect(origin, QSize(tileSize, tileSize)).contains(at)) {
            shown = PixelOf(tiles[cell], at.x() - origin.x(), at.y() - origin.y());
        }
    }
    return shown;
}

// The first pixel of the 3x3 grid where the window differs from the tile
// files in the working folder, or "" when it shows them exactly.
QString FirstDifference(const QImage& window, int tileSize, QColor centre) {
    std::array<RgbImage, 8> tiles;
    for (std::size_t cell = 0; cell < kCells.size(); ++cell) {
        tiles[cell] = ReadTile(kCells[cell].file);
    }
    const QPoint topLeft = tileSize == 41 ? kCells[0].large : kCells[0].small;
    const int side = 3 * (tileSize - 1) + 1;
    for (int y = topLeft.y(); y < topLeft.y() + side; ++y) {
        for (int x = topLeft.x(); x < topLeft.x() + side; ++x) {
            const QColor expected = ExpectedAt({x, y}, tileSize, tiles, centre);
            if (window.pixelColor(x, y) != expected) {
                return QString("at (%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(window.pixelColor(x, y).name(), expected.name());
            }
        }
    }
    return {};
}

QStringList FilesInWorkingFolder() { return QDir(WorkingFolder()).entryList(QDir::Files, QDir::Name); }

const QDateTime kLongAgo(QDate(2000, 1, 1), QTime(0, 0), QTimeZone::utc());

// Dates every tile file long ago, so that a file written later shows by its
// time alone.
void MarkTilesOld() {
    for (const Cell& cell : kCells) {
        QFile tile(WorkingFolder() + "/" + cell.file);
        if (!tile.open(QIODevice::ReadOnly) ||
            !tile.setFileTime(kLongAgo, QFileDevice::FileModificationTime)) {
            throw std::runtime_error("cannot date " + tile.fileName().toStdString());
        }
    }
}

// The tile files written since MarkTilesOld, sorted by name.
QStringList TilesWrittenSince() {
    QStringList written;
    for (const Cell& cell : kCells) {
        if (QFileInfo(WorkingFolder() + "/" + cell.file).lastModified() != kLongAgo) {
            written << cell.file;
        }
    }
    written.sort();
    return written;
}

QStringList AllTiles() {
    QStringList names;
    for (const Cell& cell : kCells) {
        names << cell.file;
    }
    names.sort();
    return names;
}

// The main window, also while it is being built.
MainWindow* TheWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<MainWindow*>(widget)) return window;
    }
    return nullptr;
}

}  // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

    const std::array<PictureBox*, 8>& LargeCells() const { return window_->largePreview().cells; }
    const std::array<PictureBox*, 8>& SmallCells() const { return window_->smallPreview().cells; }

    // Which set shows: "Large", "Small", or what is wrong.
    QString VisibleSet() const {
        int large = 0;
        int small = 0;
        for (QWidget* control : window_->largePreview().controls()) {
            large += control->isVisibleTo(window_.get());
        }
        for (QWidget* control : window_->smallPreview().controls()) {
            small += control->isVisibleTo(window_.get());
        }
        if (large == 9 && small == 0) return "Large";
        if (large == 0 && small == 9) return "Small";
        return QString("%1 Large and %2 Small controls").arg(large).arg(small);
    }

    // Identifies the pictures the cells hold; a reload gives new ones.
    static QList<qint64> PicturesOf(const std::array<PictureBox*, 8>& cells) {
        QList<qint64> keys;
        for (const PictureBox* cell : cells) keys << cell->Picture().cacheKey();
        return keys;
    }

    QColor CornerColour() const { return ToQColor(window_->cornerSwatch()->Fill()); }

    // The fills of the shapes that take the background colour and of those
    // that take the corner colour, in one list: what each colour reached.
    QList<QColor> Fills() const {
        QList<QColor> fills;
        const MainWindow& window = *window_;
        for (const Shape* shape : {window.backgroundSwatch(), window.previewBackground(),
                                   window.cornerSwatch(), window.largePreview().centre,
                                   window.smallPreview().centre}) {
            fills << ToQColor(shape->Fill());
        }
        return fills;
    }

    static QList<QColor> FillsOf(QColor background, QColor corner) {
        return {background, background, corner, corner, corner};
    }

    // Presses a colour button ("background" or "corner").
    void PickColour(const QString& which) {
        QTest::mouseClick(
            which == "background" ? window_->backgroundPicker() : window_->cornerPicker(),
            Qt::LeftButton);
    }

    void SelectSize(const QString& size) {
        QTest::mouseClick(size == "Large" ? window_->largeButton() : window_->smallButton(),
                          Qt::LeftButton);
    }

    QImage ShowAndGrab() { return window_.ShowAndGrab(); }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() { RemoveWorkingFolder(); }

    void cleanup() {
        window_.Close();
        SetFileStepObserver({});
    }

    void startWritesTheTilesWhileHiddenAndShowsThemInTheLargeSet() {
        QStringList writtenWhileShown;
        int writes = 0;
        SetFileStepObserver([&](FileStep step, const std::filesystem::path& path) {
            if (step != FileStep::PutInPlace) return;
            ++writes;
            const MainWindow* window = TheWindow();
            if (window == nullptr || window->isVisible()) {
                writtenWhileShown << QString::fromStdString(path.string());
            }
        });
        window_.Build();
        SetFileStepObserver({});

        QVERIFY(writes >= 8);
        QCOMPARE(writtenWhileShown, QStringList{});
        QCOMPARE(FilesInWorkingFolder(), AllTiles());
        for (const Cell& cell : kCells) {
            const RgbImage tile = ReadTile(cell.file);
            QCOMPARE(QSize(tile.width, tile.height), QSize(41, 41));
        }
        for (PictureBox* cell : LargeCells()) {
            QVERIFY(cell->isVisibleTo(window_.get()));
            QCOMPARE(cell->Picture().size(), QSize(41, 41));
        }
        for (PictureBox* cell : SmallCells()) {
            QVERIFY(!cell->isVisibleTo(window_.get()));
            QVERIFY(cell->Picture().isNull());
        }

        const QImage window = ShowAndGrab();
        QCOMPARE(FirstDifference(window, 41, QColor("blue")), QString());
        QCOMPARE(window.pixelColor(218, 170), QColor("white"));  // the background around
    }

    void blockedWorkingFolderShowsTheErrorBeforeTheWindowAndLeavesThePreviewEmpty() {
        const BlockedWorkingFolder blocked;
        bool windowShownAtError = true;
        DialogScript user({[&](QDialog& box) {
            windowShownAtError = TheWindow()->isVisible();
            ClickDefaultButton()(box);
        }});
        window_.Build();

        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& error = user.Shown().front();
        QCOMPARE(error.title, QString("Orbelle"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text,
                 "Cannot create file \"" + BlockedWorkingFolder::TriedLast() + "/corner1.jpg\". Not a directory.");
        QVERIFY(!windowShownAtError);
        for (PictureBox* cell : LargeCells()) {
            QVERIFY(cell->Picture().isNull());
        }
    }

    void sizeSwitchShowsTheOtherSetWithFreshTilesAndLeavesTheHiddenOneAlone() {
        window_.Build();
        ShowAndGrab();
        const QList<qint64> largeAtStart = PicturesOf(LargeCells());
        MarkTilesOld();

        SelectSize("Small");
        QVERIFY(window_->smallButton()->isChecked());
        QCOMPARE(VisibleSet(), QString("Small"));
        QCOMPARE(TilesWrittenSince(), AllTiles());
        for (const Cell& cell : kCells) {
            const RgbImage tile = ReadTile(cell.file);
            QCOMPARE(QSize(tile.width, tile.height), QSize(25, 25));
        }
        QCOMPARE(PicturesOf(LargeCells()), largeAtStart);
        QCOMPARE(FirstDifference(ShowAndGrab(), 25, QColor("blue")), QString());

        const QList<qint64> smallShown = PicturesOf(SmallCells());
        MarkTilesOld();
        SelectSize("Large");
        QCOMPARE(VisibleSet(), QString("Large"));
        QCOMPARE(TilesWrittenSince(), AllTiles());
        QCOMPARE(PicturesOf(SmallCells()), smallShown);
        QVERIFY(PicturesOf(LargeCells()) != largeAtStart);
        QCOMPARE(FirstDifference(ShowAndGrab(), 41, QColor("blue")), QString());
    }

    void selectingTheSelectedSizeDoesNothing_data() {
        QTest::addColumn<QString>("size");
        QTest::newRow("Large at start") << "Large";
        QTest::newRow("Small once selected") << "Small";
    }

    void selectingTheSelectedSizeDoesNothing() {
        QFETCH(QString, size);
        window_.Build();
        ShowAndGrab();
        SelectSize(size);
        const QList<qint64> large = PicturesOf(LargeCells());
        const QList<qint64> small = PicturesOf(SmallCells());
        MarkTilesOld();
        DialogScript user;

        SelectSize(size);

        QCOMPARE(VisibleSet(), size);
        QCOMPARE(TilesWrittenSince(), QStringList{});
        QCOMPARE(PicturesOf(LargeCells()), large);
        QCOMPARE(PicturesOf(SmallCells()), small);
        QCOMPARE(user.Shown().size(), 0u);
    }

    void colourPicker_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");  // "cancel", or the colour chosen
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("background, Cancel") << "background" << "cancel" << QColor("white")
                                            << QColor("blue");
        QTest::newRow("corner, Cancel") << "corner" << "cancel" << QColor("white")
                                        << QColor("blue");
        QTest::newRow("background, OK on the same colour")
            << "background" << "white" << QColor("white") << QColor("blue");
        QTest::newRow("corner, OK on the same colour")
            << "corner" << "blue" << QColor("white") << QColor("blue");
        QTest::newRow("background, OK on a new colour")
            << "background" << "#c83c14" << QColor("#c83c14") << QColor("blue");
        QTest::newRow("corner, OK on a new colour")
            << "corner" << "#32a050" << QColor("white") << QColor("#32a050");
    }

    // Cancel changes, writes and reloads nothing; OK gives the colour to its
    // shapes, writes all eight tiles and reloads the visible set, also when
    // the colour is the one already set.
    void colourPicker() {
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(QColor, background);
        QFETCH(QColor, corner);
        const bool ok = answer != "cancel";
        window_.Build();
        ShowAndGrab();
        const QList<qint64> large = PicturesOf(LargeCells());
        const QList<qint64> small = PicturesOf(SmallCells());
        MarkTilesOld();
        DialogScript user({ok ? ChooseColour(QColor(answer)) : Cancel()});

        PickColour(button);

        QCOMPARE(user.Shown().size(), 1u);
        QCOMPARE(user.Shown().front().kind, QString("colour dialog"));
        QCOMPARE(Fills(), FillsOf(background, corner));
        QCOMPARE(TilesWrittenSince(), ok ? AllTiles() : QStringList{});
        QCOMPARE(PicturesOf(LargeCells()) != large, ok);
        QCOMPARE(PicturesOf(SmallCells()), small);
        const QImage window = ShowAndGrab();
        QCOMPARE(FirstDifference(window, 41, corner), QString());
        QCOMPARE(window.pixelColor(218, 170), background);
    }

    void colourChangeUnderSmallLeavesTheLargeSetStaleUntilLargeIsSelected() {
        window_.Build();
        ShowAndGrab();
        SelectSize("Small");
        const QList<qint64> large = PicturesOf(LargeCells());
        const QImage blueCorner = LargeCells()[0]->Picture().toImage();
        const QColor red("#e01010");
        DialogScript user({ChooseColour(red)});

        PickColour("corner");

        QCOMPARE(FirstDifference(ShowAndGrab(), 25, red), QString());
        QCOMPARE(PicturesOf(LargeCells()), large);
        QCOMPARE(LargeCells()[0]->Picture().toImage(), blueCorner);

        SelectSize("Large");
        QVERIFY(LargeCells()[0]->Picture().toImage() != blueCorner);
        QCOMPARE(FirstDifference(ShowAndGrab(), 41, red), QString());
    }

    void hiddenCentreSquareTakesTheNewCornerColour() {
        window_.Build();
        ShowAndGrab();
        const QColor green("#20b040");
        DialogScript user({ChooseColour(green)});
        PickColour("corner");
        QCOMPARE(ToQColor(window_->smallPreview().centre->Fill()), green);

        SelectSize("Small");
        QCOMPARE(FirstDifference(ShowAndGrab(), 25, green), QString());
    }

    void blockedWorkingFolderShowsTheErrorAtEveryRefresh_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("errors");  // error boxes after the one at start
        QTest::newRow("background colour, OK") << "background" << 1;
        QTest::newRow("corner colour, OK") << "corner" << 1;
        QTest::newRow("size Small") << "Small" << 1;
        QTest::newRow("colour, Cancel") << "cancel" << 0;
    }

    void blockedWorkingFolderShowsTheErrorAtEveryRefresh() {
        QFETCH(QString, action);
        QFETCH(int, errors);
        const BlockedWorkingFolder blocked;
        const QColor chosen("#808000");
        std::vector<Answer> answers{ClickDefaultButton()};
        if (action == "cancel") answers.push_back(Cancel());
        if (action == "background" || action == "corner") answers.push_back(ChooseColour(chosen));
        answers.push_back(ClickDefaultButton());
        DialogScript user(answers);
        window_.Build();
        ShowAndGrab();

        if (action == "Small") {
            SelectSize(action);
        } else {
            PickColour(action == "cancel" ? "background" : action);
        }

        QStringList errorTexts;
        for (const ShownDialog& shown : user.Shown()) {
            if (shown.kind == "message box") errorTexts << shown.text;
        }
        const QString error =
            "Cannot create file \"" + BlockedWorkingFolder::TriedLast() + "/corner1.jpg\". Not a directory.";
        QCOMPARE(errorTexts, QStringList(1 + errors, error));
        for (PictureBox* cell : LargeCells()) QVERIFY(cell->Picture().isNull());
        for (PictureBox* cell : SmallCells()) QVERIFY(cell->Picture().isNull());
    }

    // The colours are set before the refresh and the visibility before it,
    // so after a failure they show while the cells keep what they held.
    void failedRefreshLeavesTheCellsAsTheyWere() {
        window_.Build();
        ShowAndGrab();
        const QList<qint64> large = PicturesOf(LargeCells());
        const BlockedWorkingFolder blocked;
        const QColor chosen("#804020");
        DialogScript user({ChooseColour(chosen), ClickDefaultButton(), ClickDefaultButton()});

        PickColour("corner");
        SelectSize("Small");

        QCOMPARE(user.Shown().size(), 3u);
        QCOMPARE(CornerColour(), chosen);
        QCOMPARE(VisibleSet(), QString("Small"));
        QCOMPARE(PicturesOf(LargeCells()), large);
        for (PictureBox* cell : SmallCells()) QVERIFY(cell->Picture().isNull());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
