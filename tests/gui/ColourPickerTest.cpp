#include "Application.h"
#include "DialogScript.h"
#include "QtColour.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// Custom colours as Qt itself keeps them between runs of Qt programs.
const QByteArray kSavedQtSettings =
    "[Qt]\ncustomColors\\0=4291559424\ncustomColors\\1=4278255360\n"
    "[FileDialog]\nlastVisited=file:///nowhere\n";

QList<QColor> Unset() { return QList<QColor>(16, QColor("white")); }

// The custom colours after one was added to unset slots.
QList<QColor> UnsetBut(const QColor& first) {
    QList<QColor> colours = Unset();
    colours[0] = first;
    return colours;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ColourPickerTest : public QObject {
    Q_OBJECT

public:
    // The user's Qt settings folder, which the test fills and watches.
    explicit ColourPickerTest(QString settingsFolder) : settingsFolder_(std::move(settingsFolder)) {}

private:
    QString settingsFolder_;
    WindowFixture window_;

    QString SavedQtSettings() const { return settingsFolder_ + "/QtProject.conf"; }

    void Press(const QString& button) {
        QTest::mouseClick(
            button == "background" ? window_->backgroundPicker() : window_->cornerPicker(),
            Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        QFile saved(SavedQtSettings());
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(kSavedQtSettings);
        saved.close();
        InitialiseApplication();
    }

    void init() {
        window_.Build();
        QVERIFY(window_.Show());
    }

    void cleanup() { window_.Close(); }

    void dialogOpensAtTheSwatchColourOnTheWindowsScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("start");
        QTest::newRow("background colour") << "background" << QColor("white");
        QTest::newRow("corner colour") << "corner" << QColor("blue");
    }

    void dialogOpensAtTheSwatchColourOnTheWindowsScreen() {
        QFETCH(QString, button);
        QFETCH(QColor, start);
        DialogScript user({Cancel()});
        Press(button);
        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& dialog = user.Shown().front();
        QCOMPARE(dialog.kind, QString("colour dialog"));
        QCOMPARE(dialog.startColour, start);
        QVERIFY(!dialog.native);
        const QRect screen = window_->screen()->geometry();
        QCOMPARE(dialog.ownerScreen, screen);
        QVERIFY(dialog.placed.width() < screen.width() && dialog.placed.height() < screen.height());
        QCOMPARE(dialog.placed.left(), screen.left() + (screen.width() - dialog.placed.width()) / 2);
        QCOMPARE(dialog.placed.top(), screen.top() + (screen.height() - dialog.placed.height()) / 3);
    }

    // The dialog opens at the colour chosen last, not at the one it offered.
    void nextOpeningStartsAtTheColourChosen() {
        const QColor chosen("#123456");
        DialogScript user({ChooseColour(chosen), Cancel(), Cancel()});
        Press("corner");
        Press("corner");
        Press("background");
        QCOMPARE(user.Shown().size(), 3u);
        QCOMPARE(user.Shown()[1].startColour, chosen);
        QCOMPARE(user.Shown()[2].startColour, QColor("white"));
    }

    void customColoursStartUnset() {
        DialogScript user({Cancel()});
        Press("background");
        QCOMPARE(user.Shown().front().customColours, Unset());
    }

    void customColourConfirmedWithOkIsOfferedByBothPickersForTheRun() {
        const QColor custom("#a01060");
        DialogScript user({AddCustomColour(custom, ChooseColour(QColor("white"))), Cancel(),
                           Cancel(), Cancel()});
        Press("background");
        Press("corner");
        Press("background");
        Press("corner");
        QCOMPARE(user.Shown().size(), 4u);
        QCOMPARE(user.Shown()[0].customColours, Unset());
        for (std::size_t later = 1; later < 4; ++later) {
            QCOMPARE(user.Shown()[later].customColours, UnsetBut(custom));
        }
    }

    void customColourAddedBeforeCancelIsDropped() {
        const QColor kept("#10a060");
        DialogScript user({AddCustomColour(kept, ChooseColour(QColor("blue"))),
                           AddCustomColour(QColor("#606060"), Cancel()), Cancel()});
        Press("corner");
        Press("background");
        Press("corner");
        QCOMPARE(user.Shown().size(), 3u);
        QCOMPARE(user.Shown()[2].customColours, UnsetBut(kept));
    }

    // A new window stands for the next run: nothing of the last one remains.
    void customColoursAreGoneAfterARestart() {
        {
            DialogScript user({AddCustomColour(QColor("#a0a000"), ChooseColour(QColor("blue")))});
            Press("corner");
        }
        window_.Build();
        DialogScript user({Cancel(), Cancel()});
        Press("corner");
        Press("background");
        QCOMPARE(user.Shown().size(), 2u);
        QCOMPARE(user.Shown()[0].customColours, Unset());
        QCOMPARE(user.Shown()[1].customColours, Unset());
    }

    // Qt would read its custom colours from the user's Qt settings and save
    // them there for every Qt program; the program does neither.
    void qtSettingsAreNeitherReadNorWritten() {
        QVERIFY(!QSettings(QSettings::UserScope, "QtProject").value("Qt/customColors/0").isValid());
        {
            DialogScript user(
                {AddCustomColour(QColor("#00a0a0"), ChooseColour(QColor("#00a0a0"))), Cancel()});
            Press("background");
            Press("corner");
            QCOMPARE(user.Shown().size(), 2u);
        }
        window_.Close();  // the dialogs' own store is saved, if at all, when it goes
        QCOMPARE(QDir(settingsFolder_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"QtProject.conf"});
        QCOMPARE(Contents(SavedQtSettings()), kSavedQtSettings);
    }
};

int main(int argc, char* argv[]) {
    // The user's own Qt settings stay out of reach: Qt looks for them in a
    // fresh folder of the test's.
    QTemporaryDir settingsFolder;
    if (!settingsFolder.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder.path()));
    QApplication application(argc, argv);
    ColourPickerTest test(settingsFolder.path());
    return QTest::qExec(&test, argc, argv);
}

#include "ColourPickerTest.moc"
