#include "Application.h"
#include "CreateCorners.h"
#include "DialogScript.h"
#include "FileIO.h"
#include "JpegCodec.h"
#include "OpenedUrls.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSize JpegSize(const QString& path) {
    const RgbImage tile = DecodeJpeg(ReadWholeFile(QFile::encodeName(path).toStdString()));
    return {tile.width, tile.height};
}

QStringList KindsOf(const std::vector<ShownDialog>& shown) {
    QStringList kinds;
    for (const ShownDialog& dialog : shown) {
        kinds << dialog.kind;
    }
    return kinds;
}

}  // namespace

class CreateCornersTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;
    std::unique_ptr<QTemporaryDir> folder_;

    QString InFolder(const QString& name) const { return folder_->filePath(name); }
    QStringList FilesInFolder() const {
        return QDir(folder_->path()).entryList(QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        window_.Build();
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void cleanup() {
        window_.Close();
        folder_.reset();
    }

    void command_data() {
        QTest::addColumn<QString>("typed");  // empty: the dialog is cancelled
        QTest::addColumn<bool>("small");
        QTest::addColumn<bool>("pageExists");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("tileSize");
        QTest::newRow("cancel writes nothing")
            << "" << false << false << false << "" << "" << 0;
        QTest::newRow("suggested name, then No")
            << "Table.html" << false << false << false << "Table.html"
            << "page-large-FFFFFF-0000FF.html" << 41;
        QTest::newRow("suggested name, then Yes")
            << "Table.html" << false << false << true << "Table.html"
            << "page-large-FFFFFF-0000FF.html" << 41;
        QTest::newRow("bare name gets .html")
            << "corners" << false << false << false << "corners.html"
            << "page-large-FFFFFF-0000FF.html" << 41;
        QTest::newRow("existing page and tiles replaced without a question")
            << "Table.html" << false << true << false << "Table.html"
            << "page-large-FFFFFF-0000FF.html" << 41;
        QTest::newRow("small corners")
            << "Table.html" << true << false << false << "Table.html"
            << "page-small-FFFFFF-0000FF.html" << 25;
    }

    void command() {
        QFETCH(QString, typed);
        QFETCH(bool, small);
        QFETCH(bool, pageExists);
        QFETCH(bool, yes);
        QFETCH(QString, page);
        QFETCH(QString, fixture);
        QFETCH(int, tileSize);
        if (pageExists) {
            for (const QString& name : QStringList{"Table.html", "corner1.jpg"}) {
                QFile stale(InFolder(name));
                QVERIFY(stale.open(QIODevice::WriteOnly));
                stale.write("stale");
            }
        }
        window_->smallButton()->setChecked(small);
        OpenedUrls desktop;
        DialogScript user({typed.isEmpty() ? Cancel() : ChooseFile(InFolder(typed)),
                           yes ? ClickDefaultButton() : ClickEscapeButton()});

        window_->createButton()->click();

        if (page.isEmpty()) {
            QCOMPARE(KindsOf(user.Shown()), QStringList{"file dialog"});
            QVERIFY(FilesInFolder().isEmpty());
            return;
        }
        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        QStringList expected = kTiles;
        expected << page;
        expected.sort();
        QCOMPARE(FilesInFolder(), expected);
        for (const QString& tile : kTiles) {
            QCOMPARE(JpegSize(InFolder(tile)), QSize(tileSize, tileSize));
        }
        QCOMPARE(Contents(InFolder(page)),
                 Contents(ORBELLE_SOURCE_DIR "/tests/fixtures/" + fixture));
        const QList<QUrl> opened = yes ? QList{QUrl::fromLocalFile(InFolder(page))} : QList<QUrl>{};
        QCOMPARE(desktop.All(), opened);
    }

    void saveDialogSuggestsTableHtmlAndTakesAnyHtmlName() {
        DialogScript user({Cancel()});
        window_->createButton()->click();
        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& dialog = user.Shown().front();
        QVERIFY(dialog.savesFile);
        QCOMPARE(QFileInfo(dialog.suggestedPath).fileName(), QString("Table.html"));
        QCOMPARE(dialog.nameFilters, QStringList{"HTML Files (*.html)"});
        QCOMPARE(dialog.defaultSuffix, QString("html"));
        QVERIFY(!dialog.confirmsOverwrite);
        QVERIFY(dialog.resizable);
    }

    void questionDefaultsToYesAndEscapeAnswersNo() {
        DialogScript user({ChooseFile(InFolder("Table.html")), ClickEscapeButton()});
        window_->createButton()->click();
        QCOMPARE(user.Shown().size(), 2u);
        const ShownDialog& question = user.Shown().back();
        QCOMPARE(question.title, QString("Information"));
        QCOMPARE(question.icon, QMessageBox::Information);
        QCOMPARE(question.text, QString("Do you want to view your table now?"));
        QCOMPARE(question.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(question.defaultButton, QString("&Yes"));
        QCOMPARE(question.escapeButton, QString("&No"));
    }

    void laterUsesStartAtThePathLastChosen() {
        const QString first = InFolder("First.html");
        DialogScript user({ChooseFile(first), ClickEscapeButton(), Cancel(), Cancel()});
        for (int use = 0; use < 3; ++use) {
            window_->createButton()->click();
        }
        QCOMPARE(user.Shown().size(), 4u);
        QCOMPARE(user.Shown()[2].suggestedPath, first);
        QCOMPARE(user.Shown()[3].suggestedPath, first);  // a cancel keeps it
    }

    void unwritableFolderShowsOneErrorNamingTheFirstTile() {
        const QString missing = InFolder("missing");
        DialogScript user({ChooseFile(missing + "/Table.html"), ClickButton("OK"), Cancel()});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        const ShownDialog& error = user.Shown().back();
        QCOMPARE(error.title, QString("Orbelle"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text,
                 "Cannot create file \"" + missing + "/corner1.jpg\". No such file or directory.");
        QVERIFY(FilesInFolder().isEmpty());
        QVERIFY(!QFileInfo::exists(missing));

        // The window is still usable: the next click asks again.
        window_->createButton()->click();
        QCOMPARE(user.Shown().size(), 3u);
        QCOMPARE(user.Shown().back().kind, QString("file dialog"));
    }

    // A full disk in one tile's place: the error box keeps its words, the
    // tiles before it are new, and every other file is the old one, whole.
    void aFullDeviceInATilesPlaceShowsTheWriteErrorAndTheOtherFilesStayWhole() {
        const std::string folder = QFile::encodeName(folder_->path()).toStdString() + "/";
        CreateCorners(folder + "Table.html", {.corner = MakeColour(0xC0, 0x30, 0x60)});
        QFile::remove(InFolder("corner3.jpg"));
        QVERIFY(QFile::link("/dev/full", InFolder("corner3.jpg")));
        const QStringList others{"corner4.jpg", "side1.jpg", "side2.jpg", "side3.jpg", "side4.jpg",
                                 "Table.html"};
        std::map<QString, QByteArray> old;
        for (const QString& name : others) old[name] = Contents(InFolder(name));
        QTemporaryDir fresh;
        CreateCorners(QFile::encodeName(fresh.filePath("Table.html")).toStdString(), Settings{});
        DialogScript user({ChooseFile(InFolder("Table.html")), ClickButton("OK")});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        QCOMPARE(user.Shown().back().icon, QMessageBox::Critical);
        QCOMPARE(user.Shown().back().text, QString("Stream write error."));
        QVERIFY(QFileInfo(InFolder("corner3.jpg")).isSymLink());
        for (const QString& name : QStringList{"corner1.jpg", "corner2.jpg"}) {
            QCOMPARE(Contents(InFolder(name)), Contents(fresh.filePath(name)));
        }
        for (const QString& name : others) {
            QCOMPARE(Contents(InFolder(name)), old[name]);
        }
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(folder_->path()).entryList(everything).size(), 9);
    }

    // The tiles go beside the page, so a page named like one of them would
    // replace that tile: an error, the tile kept, and no question to open it.
    void aPageNamedLikeATileIsAnErrorAndTheTileStays() {
        const QString tile = InFolder("side4.jpg");
        DialogScript user({ChooseFile(tile), ClickButton("OK")});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        QCOMPARE(user.Shown().back().icon, QMessageBox::Critical);
        QCOMPARE(user.Shown().back().text,
                 "Cannot create file \"" + tile + "\". It is one of the tiles.");
        QCOMPARE(JpegSize(tile), QSize(41, 41));
    }

    void tilesAndPageTakeTheColoursChosenInTheWindow() {
        DialogScript user({ChooseColour(QColor(255, 0, 0)), ChooseColour(QColor(0, 255, 0)),
                           ChooseFile(InFolder("Table.html")), ClickEscapeButton()});
        window_->backgroundPicker()->click();
        window_->cornerPicker()->click();
        window_->createButton()->click();
        const QByteArray page = Contents(InFolder("Table.html"));
        QVERIFY(page.contains("bordercolor=\"#FF0000\""));
        QVERIFY(page.contains("bgcolor=\"#00FF00\""));
        const RgbImage corner =
            DecodeJpeg(ReadWholeFile(QFile::encodeName(InFolder("corner1.jpg")).toStdString()));
        // JPEG keeps a flat colour within a few steps.
        const auto near = [](const std::uint8_t* pixel, int r, int g, int b) {
            return std::abs(pixel[0] - r) < 16 && std::abs(pixel[1] - g) < 16 &&
                   std::abs(pixel[2] - b) < 16;
        };
        QVERIFY(near(corner.Pixel(0, 0), 255, 0, 0));
        QVERIFY(near(corner.Pixel(40, 40), 0, 255, 0));
    }
};

QTEST_MAIN(CreateCornersTest)
#include "CreateCornersTest.moc"
