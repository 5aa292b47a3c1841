// Runs on a real X server (Xvfb) and reads each title as a window manager
// does, from the window's _NET_WM_NAME property: Qt may hand the X server
// another text than the widget's windowTitle().
#include "Application.h"
#include "DialogScript.h"
#include "WindowFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// The window's _NET_WM_NAME as xprop prints it, without the quotes.
QString ShownTitle(const QWidget& window) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window.winId()), "-notype", "_NET_WM_NAME"});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        return "(xprop failed: " + QString::fromLocal8Bit(xprop.readAllStandardError()) + ")";
    }
    const QString printed = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QRegularExpressionMatch quoted =
        QRegularExpression(R"re(^_NET_WM_NAME = "(.*)"$)re").match(printed);
    return quoted.hasMatch() ? quoted.captured(1) : "(no title: " + printed + ")";
}

// Shows the dialog, notes the title the window manager gets, then answers.
Answer NotingTitle(QStringList& titles, Answer answer) {
    return [&titles, answer = std::move(answer)](QDialog& dialog) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            titles << ShownTitle(dialog);
        } else {
            titles << "(not shown)";
        }
        answer(dialog);
    };
}

}  // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;
    std::unique_ptr<QTemporaryDir> folder_;

private slots:
    void initTestCase() {
        InitialiseApplication();
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
    }

    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        window_.Build();
        QVERIFY(window_.Show());
    }

    void cleanup() {
        window_.Close();
        folder_.reset();
    }

    void mainWindowIsTitledOrbelle() { QCOMPARE(ShownTitle(*window_), QString("Orbelle")); }

    void dialogs_data() {
        QTest::addColumn<QString>("opening");  // "Create corners" or "colour"
        QTest::addColumn<QString>("page");     // chosen in the save dialog
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("save dialog, cancelled") << "Create corners" << "" << QStringList{"Save As"};
        QTest::newRow("the question after saving")
            << "Create corners" << "Table.html" << QStringList{"Save As", "Information"};
        QTest::newRow("error box when the page cannot be written")
            << "Create corners" << "missing/Table.html" << QStringList{"Save As", "Orbelle"};
        QTest::newRow("colour dialog") << "colour" << "" << QStringList{"Select Color"};
    }

    void dialogs() {
        QFETCH(QString, opening);
        QFETCH(QString, page);
        QFETCH(QStringList, titles);
        QStringList shown;
        const Answer first = page.isEmpty() ? Cancel() : ChooseFile(folder_->filePath(page));
        DialogScript user({NotingTitle(shown, first), NotingTitle(shown, ClickEscapeButton())});

        if (opening == "colour") {
            QTest::mouseClick(window_->backgroundPicker(), Qt::LeftButton);
        } else {
            QTest::keyClick(window_->createButton(), Qt::Key_Return);
        }

        QCOMPARE(user.Shown().size(), std::size_t(titles.size()));
        QCOMPARE(shown, titles);
    }
};

QTEST_MAIN(WindowTitlesTest)
#include "WindowTitlesTest.moc"
