#include "Application.h"
#include "CreateCorners.h"
#include "DialogScript.h"
#include "FakeOpener.h"
#include "FileIO.h"
#include "JpegCodec.h"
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
        QTest::newRow("existing page and tiles replaced after Yes to the question")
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
        const FakeOpener desktop;
        std::vector<Answer> answers{typed.isEmpty() ? Cancel() : ChooseFile(InFolder(typed))};
        if (pageExists) answers.push_back(ClickButton("&Yes"));
        answers.push_back(yes ? ClickDefaultButton() : ClickEscapeButton());
        DialogScript user(answers);

        window_->createButton()->click();

        QVERIFY(OpenersEnded());
        if (page.isEmpty()) {
            QCOMPARE(KindsOf(user.Shown()), QStringList{"file dialog"});
            QVERIFY(FilesInFolder().isEmpty());
            return;
        }
        QStringList kinds{"file dialog", "message box"};
        if (pageExists) kinds << "message box";
        QCOMPARE(KindsOf(user.Shown()), kinds);
        QStringList expected = kTiles;
        expected << page;
        expected.sort();
        QCOMPARE(FilesInFolder(), expected);
        for (const QString& tile : kTiles) {
            QCOMPARE(JpegSize(InFolder(tile)), QSize(tileSize, tileSize));
        }
        QCOMPARE(Contents(InFolder(page)),
                 Contents(ORBELLE_SOURCE_DIR "/tests/fixtures/" + fixture));
        const QStringList opened =
            yes ? QStringList{"[file://" + InFolder(page) + "]"} : QStringList{};
        QCOMPARE(desktop.Calls(), opened);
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

    // A user's own page is replaced only when they say so; "No" leaves it
    // and writes no tile. A link that leads nowhere yet stands there all
    // the same: the page would be written where it leads.
    void anExistingPageIsReplacedOnlyAfterYes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("linkTo");  // empty: the page is a file
        QTest::newRow("the page's name") << "index.html" << "index.html" << "";
        QTest::newRow("a bare name that gets .html") << "index" << "index.html" << "";
        QTest::newRow("a link to a page not made yet") << "index.html" << "index.html"
                                                       << "drafts/index.html";
    }

    void anExistingPageIsReplacedOnlyAfterYes() {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(QString, linkTo);
        if (linkTo.isEmpty()) {
            QFile own(InFolder(page));
            QVERIFY(own.open(QIODevice::WriteOnly));
            own.write("my own page");
        } else {
            QVERIFY(QDir(folder_->path()).mkpath(QFileInfo(linkTo).path()));
            QVERIFY(QFile::link(linkTo, InFolder(page)));
        }
        DialogScript user({ChooseFile(InFolder(typed)), ClickButton("&No")});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        const ShownDialog& question = user.Shown().back();
        QCOMPARE(question.title, user.Shown().front().title);
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.text, page + " already exists.\nDo you want to replace it?");
        QCOMPARE(question.buttons, (QStringList{"&Yes", "&No"}));
        QCOMPARE(question.defaultButton, QString("&No"));
        const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        if (linkTo.isEmpty()) {
            QCOMPARE(Contents(InFolder(page)), QByteArray("my own page"));
            QCOMPARE(QDir(folder_->path()).entryList(everything), QStringList{page});
        } else {
            QCOMPARE(QFileInfo(InFolder(page)).symLinkTarget(), InFolder(linkTo));
            const QString drafts = QFileInfo(InFolder(linkTo)).path();
            QCOMPARE(QDir(drafts).entryList(everything), QStringList{});
        }
    }

    // Whatever became of the path chosen, the next opening offers it as it
    // was chosen, absolute, and accepting it as offered chooses it again.
    void laterUsesStartAtThePathLastChosen_data() {
        QTest::addColumn<QString>("chosen");  // "{}" stands for the test's folder
        QTest::addColumn<bool>("fails");
        QTest::newRow("written") << "{}/First.html" << false;
        QTest::newRow("failed: into a missing folder") << "{}/missing/deeper/First.html" << true;
        QTest::newRow("failed: into a missing folder at the top")
            << "/orbelle-no-such-folder/new/corners.html" << true;
    }

    void laterUsesStartAtThePathLastChosen() {
        QFETCH(QString, chosen);
        QFETCH(bool, fails);
        chosen.replace("{}", folder_->path());
        // The question after the write: Escape to the view question, OK to
        // the error box, "No" to the question whether to replace the page.
        const Answer afterwards = fails ? ClickButton("OK") : ClickEscapeButton();
        DialogScript user({ChooseFile(chosen), afterwards, Cancel(), Cancel(), AcceptAsOffered(),
                           fails ? ClickButton("OK") : ClickButton("&No")});
        for (int use = 0; use < 4; ++use) {
            window_->createButton()->click();
        }
        QCOMPARE(user.Shown().size(), 6u);
        for (const std::size_t later : {2u, 3u, 4u}) {
            const ShownDialog& dialog = user.Shown()[later];
            QCOMPARE(dialog.kind, QString("file dialog"));
            QCOMPARE(dialog.suggestedPath, chosen);
            if (fails) QCOMPARE(dialog.nameField, chosen);
        }
        const ShownDialog& last = user.Shown().back();
        if (fails) {
            QCOMPARE(last.text, user.Shown()[1].text);
        } else {
            QCOMPARE(last.text, "First.html already exists.\nDo you want to replace it?");
        }
    }

    void aMissingFolderShowsOneErrorNamingIt() {
        const QString missing = InFolder("missing");
        DialogScript user({ChooseFile(missing + "/Table.html"), ClickButton("OK"), Cancel()});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
        const ShownDialog& error = user.Shown().back();
        QCOMPARE(error.title, QString("Orbelle"));
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, "Cannot create file \"" + missing + "/Table.html\". The folder \"" +
                                 missing + "\" does not exist.");
        QVERIFY(FilesInFolder().isEmpty());
        QVERIFY(!QFileInfo::exists(missing));

        // The window is still usable: the next click asks again.
        window_->createButton()->click();
        QCOMPARE(user.Shown().size(), 3u);
        QCOMPARE(user.Shown().back().kind, QString("file dialog"));
    }

    // The page goes to the desktop's opener as its one argument. When no
    // browser can show it (no opener on the path, or one that fails or
    // crashes), an error box says so and where the page is; a page the
    // opener takes gets no box.
    void aPageNoBrowserCanShowIsNamedInAnErrorBox_data() {
        QTest::addColumn<QString>("ending");  // the opener's; empty: none on the path
        QTest::addColumn<bool>("told");
        QTest::newRow("no opener on the path") << "" << true;
        QTest::newRow("the opener fails") << "exit 4" << true;
        QTest::newRow("the opener crashes") << "kill -9 $$" << true;
        QTest::newRow("the opener succeeds") << "exit 0" << false;
    }

    void aPageNoBrowserCanShowIsNamedInAnErrorBox() {
        QFETCH(QString, ending);
        QFETCH(bool, told);
        const QString page = InFolder("my table.html");
        DialogScript user({ChooseFile(page), ClickDefaultButton(), ClickButton("OK")});
        {
            const FakeOpener desktop(ending.isEmpty() ? std::nullopt : std::optional(ending));

            window_->createButton()->click();

            QVERIFY(OpenersEnded());
            // One argument, the space escaped as in any file address.
            const QStringList called{"[file://" + InFolder("my%20table.html") + "]"};
            if (!ending.isEmpty()) QCOMPARE(desktop.Calls(), called);
        }
        QStringList kinds{"file dialog", "message box"};
        if (told) kinds << "message box";
        QCOMPARE(KindsOf(user.Shown()), kinds);
        if (told) {
            const ShownDialog& error = user.Shown().back();
            QCOMPARE(error.icon, QMessageBox::Critical);
            QCOMPARE(error.text,
                     "The page could not be opened in a browser. It is saved as \"" + page + "\"");
        }
        QVERIFY(QFileInfo(page).isFile());
    }

    // An opener that fails only once another page was saved: the box names
    // the page it could not open, not the one saved since.
    void aLateFailureOfTheOpenerNamesThePageItWasGiven() {
        const QString first = InFolder("first.html"), second = InFolder("second.html");
        const QString go = InFolder("go");
        DialogScript user({ChooseFile(first), ClickDefaultButton(), ChooseFile(second),
                           ClickEscapeButton(), ClickButton("OK")});
        const FakeOpener desktop("while [ ! -e '" + go + "' ]; do sleep 0.05; done; exit 4");

        window_->createButton()->click();
        window_->createButton()->click();
        QVERIFY(QFile(go).open(QIODevice::WriteOnly));

        QVERIFY(OpenersEnded());
        QCOMPARE(desktop.Calls(), QStringList{"[file://" + first + "]"});
        QCOMPARE(KindsOf(user.Shown()),
                 (QStringList{"file dialog", "message box", "file dialog", "message box", "message box"}));
        const ShownDialog& error = user.Shown().back();
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, "The page could not be opened in a browser. It is saved as \"" + first + "\"");
        QVERIFY(QFileInfo(second).isFile());
    }

    // The window closed while the opener is still at work neither stops it
    // (the browser it starts would not come) nor tells of its failure over
    // a window that is gone.
    void closingTheWindowLeavesTheOpenerAtWorkAndTellsNothing() {
        DialogScript user({ChooseFile(InFolder("Table.html")), ClickDefaultButton()});
        const FakeOpener desktop("sleep 1; echo ended >> '" + InFolder("ended") + "'; exit 4");

        window_->createButton()->click();
        window_.Close();

        QVERIFY(OpenersEnded());
        QCOMPARE(desktop.Calls(), QStringList{"[file://" + InFolder("Table.html") + "]"});
        QCOMPARE(Contents(InFolder("ended")), QByteArray("ended\n"));
        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box"}));
    }

    // A full disk in one tile's place: the error box keeps its words, the
    // tiles before it are new, and every other file is the old one, whole.
    void aFullDeviceInATilesPlaceShowsTheWriteErrorAndTheOtherFilesStayWhole() {
        const std::string folder = QFile::encodeName(folder_->path()).toStdString() + "/";
        CreateCorners(folder + "Table.html", {.boxColour = MakeColour(0xC0, 0x30, 0x60)});
        QFile::remove(InFolder("corner3.jpg"));
        QVERIFY(QFile::link("/dev/full", InFolder("corner3.jpg")));
        const QStringList others{"corner4.jpg", "side1.jpg", "side2.jpg", "side3.jpg", "side4.jpg",
                                 "Table.html"};
        std::map<QString, QByteArray> old;
        for (const QString& name : others) old[name] = Contents(InFolder(name));
        QTemporaryDir fresh;
        CreateCorners(QFile::encodeName(fresh.filePath("Table.html")).toStdString(), Settings{});
        DialogScript user({ChooseFile(InFolder("Table.html")), ClickButton("&Yes"), ClickButton("OK")});

        window_->createButton()->click();

        QCOMPARE(KindsOf(user.Shown()), (QStringList{"file dialog", "message box", "message box"}));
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
