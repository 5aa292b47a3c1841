#include "Application.h"
#include "DialogScript.h"
#include "InstalledCopy.h"
#include "LocalPath.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <unistd.h>

using namespace orbelle;
using namespace orbelle::test;

namespace {

QStringList TilesIn(const QString& folder) {
    QStringList tiles = QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
    tiles.sort();
    return tiles;
}

bool MakeFile(const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }

// Clears the way beside the program, where this user may: run as an ordinary
// user, the folder there belongs to someone else and stays as it is.
void ClearWorkingFolder() {
    if (QFileInfo(QCoreApplication::applicationDirPath()).isWritable()) RemoveWorkingFolder();
}

}  // namespace

class WorkingFolderTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;
    std::unique_ptr<QTemporaryDir> scratch_;
    QByteArray cacheHome_;

    // The working folder in the user's cache folder while the test runs.
    QString CacheFolder() const { return scratch_->filePath("cache/Orbelle/_tmp"); }

    // The sizes of the pictures the visible preview cells show.
    QList<QSize> ShownSizes() const {
        const bool large = window_->largeButton()->isChecked();
        QList<QSize> sizes;
        const MainWindow::PreviewSet& shown =
            large ? window_->largePreview() : window_->smallPreview();
        for (const PictureBox* cell : shown.cells) sizes << cell->Picture().size();
        return sizes;
    }

private slots:
    void initTestCase() {
        InitialiseApplication();
        cacheHome_ = qgetenv("XDG_CACHE_HOME");
    }

    void init() {
        ClearWorkingFolder();
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        // Several levels that do not exist yet, as in a fresh home folder.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch_->filePath("cache")));
    }

    void cleanup() {
        window_.Close();
        ClearWorkingFolder();
        scratch_.reset();
        qputenv("XDG_CACHE_HOME", cacheHome_);
    }

    void previewGoesWhereTheTilesCanBeWritten_data() {
        QTest::addColumn<QString>("besideProgram");  // what stands at _tmp beside the program
        QTest::addColumn<bool>("cacheUsable");
        QTest::addColumn<QString>("tilesIn");  // "beside", "cache" or "" (error box)
        QTest::newRow("nothing there: made beside the program") << "nothing" << true << "beside";
        QTest::newRow("a folder there: used") << "folder" << true << "beside";
        QTest::newRow("a folder there, cache unusable: used") << "folder" << false << "beside";
        QTest::newRow("a file there: the cache folder, made on demand")
            << "file" << true << "cache";
        QTest::newRow("a file there, cache under a file: error box") << "file" << false << "";
        QTest::newRow("a folder where a tile goes: the cache folder")
            << "folder in a tile's place" << true << "cache";
    }

    void previewGoesWhereTheTilesCanBeWritten() {
        QFETCH(QString, besideProgram);
        QFETCH(bool, cacheUsable);
        QFETCH(QString, tilesIn);
        if (besideProgram == "folder") QVERIFY(QDir().mkpath(WorkingFolder()));
        if (besideProgram == "folder in a tile's place") {
            QVERIFY(QDir().mkpath(WorkingFolder() + "/side2.jpg"));
        }
        if (besideProgram == "file") QVERIFY(MakeFile(WorkingFolder()));
        QString cacheFolder = CacheFolder();
        if (!cacheUsable) {
            QVERIFY(MakeFile(scratch_->filePath("file")));
            qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch_->filePath("file/cache")));
            cacheFolder = scratch_->filePath("file/cache/Orbelle/_tmp");
        }
        DialogScript user;

        window_.Build();

        QStringList errors;
        for (const ShownDialog& shown : user.Shown()) errors << shown.text;
        const QStringList expectedErrors =
            tilesIn.isEmpty()
                ? QStringList{"Cannot create file \"" + cacheFolder +
                              "/corner1.jpg\". Not a directory."}
                : QStringList{};
        QCOMPARE(errors, expectedErrors);
        QCOMPARE(TilesIn(WorkingFolder()), tilesIn == "beside" ? kTiles : QStringList{});
        QCOMPARE(TilesIn(cacheFolder), tilesIn == "cache" ? kTiles : QStringList{});
        if (tilesIn == "beside") QVERIFY(!QFileInfo::exists(cacheFolder));
        const QSize shown = tilesIn.isEmpty() ? QSize(0, 0) : QSize(41, 41);
        QCOMPARE(ShownSizes(), QList<QSize>(8, shown));
    }

    // A folder that stops being usable while the window is open sends the
    // next preview to the cache folder without an error; once usable again
    // it is used again.
    void folderIsChosenAgainAtEveryRefresh() {
        DialogScript user;
        window_.Build();
        QCOMPARE(TilesIn(WorkingFolder()), kTiles);

        QVERIFY(QDir(WorkingFolder()).removeRecursively());
        QVERIFY(MakeFile(WorkingFolder()));
        QTest::mouseClick(window_->smallButton(), Qt::LeftButton);
        QCOMPARE(TilesIn(CacheFolder()), kTiles);
        QCOMPARE(ShownSizes(), QList<QSize>(8, QSize(25, 25)));

        QVERIFY(QFile::remove(WorkingFolder()));
        QVERIFY(QDir(CacheFolder()).removeRecursively());
        QTest::mouseClick(window_->largeButton(), Qt::LeftButton);
        QCOMPARE(TilesIn(WorkingFolder()), kTiles);
        QCOMPARE(TilesIn(CacheFolder()), QStringList{});
        QCOMPARE(ShownSizes(), QList<QSize>(8, QSize(41, 41)));

        QCOMPARE(user.Shown().size(), 0u);
    }

    // An installed copy keeps its preview in the cache folder whoever runs
    // it, root included; any other copy beside itself where it may.
    void folderDependsOnWhetherTheProgramIsInstalled_data() {
        QTest::addColumn<QString>("programFolder");  // under the scratch folder
        QTest::addColumn<QString>("marker");  // what is at the marker's path: "", "file", "folder"
        QTest::addColumn<bool>("cacheUsable");
        QTest::addColumn<QString>("tilesIn");  // "beside" or "cache"
        QTest::newRow("a build folder: beside the program") << "build" << "" << true << "beside";
        QTest::newRow("a bin folder of the user's own: beside the program")
            << "home/bin" << "" << true << "beside";
        QTest::newRow("an installed copy: the cache folder") << "prefix/bin" << "file" << true << "cache";
        QTest::newRow("an installed copy, cache under a file: still the cache folder")
            << "prefix/bin" << "file" << false << "cache";
        QTest::newRow("a folder at the marker's path: not installed, beside the program")
            << "prefix/bin" << "folder" << true << "beside";
    }

    void folderDependsOnWhetherTheProgramIsInstalled() {
        QFETCH(QString, programFolder);
        QFETCH(QString, marker);
        QFETCH(bool, cacheUsable);
        QFETCH(QString, tilesIn);
        const bool installed = marker == "file";
        const std::filesystem::path program = scratch_->filePath(programFolder).toStdString();
        std::filesystem::create_directories(program);
        const std::filesystem::path markerPath = program / kInstallMarker;
        if (marker == "file") {
            std::filesystem::create_directories(markerPath.parent_path());
            QVERIFY(MakeFile(QString::fromStdString(markerPath.string())));
        } else if (marker == "folder") {
            std::filesystem::create_directories(markerPath);
        }
        QString cacheFolder = CacheFolder();
        if (!cacheUsable) {
            QVERIFY(MakeFile(scratch_->filePath("file")));
            qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch_->filePath("file/cache")));
            cacheFolder = scratch_->filePath("file/cache/Orbelle/_tmp");
        }
        const std::filesystem::path beside = program / "_tmp";

        QCOMPARE(IsInstalledCopy(program), installed);
        const std::filesystem::path chosen = ChooseWorkingFolder(WorkingFolderPlacesFor(program));

        QCOMPARE(QString::fromStdString(chosen.string()),
                 tilesIn == "beside" ? QString::fromStdString(beside.string()) : cacheFolder);
        QCOMPARE(std::filesystem::exists(beside), tilesIn == "beside");
        QCOMPARE(QFileInfo(cacheFolder).isDir(), tilesIn == "cache" && cacheUsable);
    }

    // The window of an installed copy, run by InstallLayout from the bin
    // folder of an install, whose own user (root, too) may write there.
    void installedCopyKeepsItsPreviewInTheCache() {
        if (!IsInstalledCopy(LocalPath(QCoreApplication::applicationDirPath()))) {
            QSKIP("needs to run from the bin folder of an install (InstallLayout runs it so)");
        }
        DialogScript user;

        window_.Build();

        QCOMPARE(user.Shown().size(), 0u);
        QCOMPARE(TilesIn(CacheFolder()), kTiles);
        QVERIFY(!QFileInfo::exists(WorkingFolder()));
        QCOMPARE(ShownSizes(), QList<QSize>(8, QSize(41, 41)));
    }

    // What a user meets with a copy, not an install, in a folder of someone
    // else's: the folder beside it belongs to that one, or a tile in it does
    // (left by a run as root). The test WorkingFolderAsUser runs this as an ordinary
    // user from such a folder, with a home folder of its own and no cache
    // folder set.
    void folderBesideTheProgramThatThisUserCannotWrite() {
        const QString programFolder = QCoreApplication::applicationDirPath();
        if (geteuid() == 0 || QFileInfo(programFolder).isWritable()) {
            QSKIP("needs an ordinary user and a program folder it cannot write "
                  "(WorkingFolderAsUser runs it so)");
        }
        qunsetenv("XDG_CACHE_HOME");
        const QFileInfo beside(WorkingFolder());
        QVERIFY(!beside.exists() || (beside.isDir() && !beside.isWritable()) ||
                !QFileInfo(WorkingFolder() + "/corner1.jpg").isWritable());
        const QStringList besideAtStart = TilesIn(WorkingFolder());
        DialogScript user;

        window_.Build();

        QCOMPARE(user.Shown().size(), 0u);
        QCOMPARE(TilesIn(QDir::homePath() + "/.cache/Orbelle/_tmp"), kTiles);
        QCOMPARE(TilesIn(WorkingFolder()), besideAtStart);
        QCOMPARE(ShownSizes(), QList<QSize>(8, QSize(41, 41)));
    }
};

QTEST_MAIN(WorkingFolderTest)
#include "WorkingFolderTest.moc"
