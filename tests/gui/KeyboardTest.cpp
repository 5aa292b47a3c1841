#include "Application.h"
#include "DialogScript.h"
#include "WindowFixture.h"

#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

using namespace orbelle;
using namespace orbelle::test;

namespace {

// The names the dialog's file list shows in its current folder.
QStringList ListedNames(const QFileDialog& dialog) {
    const auto* list = dialog.findChild<QListView*>("listView");
    if (list == nullptr) return {"(no file list)"};
    QStringList names;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
        names << model->index(row, 0, list->rootIndex()).data().toString();
    }
    names.sort();
    return names;
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

    QWidget* Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        return QApplication::focusWidget();
    }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        window_.Build();
        QVERIFY(window_.ShowActive());
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
    }

    void cleanup() { window_.Close(); }

    // Right goes to "Small" and Left to "Large", each selecting the size it
    // comes to; Up and Down find no size button above or below. The
    // Windows window's arrows do the same.
    void arrowsInTheSizeGroupSelectTheSize_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("small");
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << true;
        QTest::newRow("Right, Left") << QList<int>{Qt::Key_Right, Qt::Key_Left} << false;
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << false;
        QTest::newRow("Right, Up") << QList<int>{Qt::Key_Right, Qt::Key_Up} << true;
    }

    void arrowsInTheSizeGroupSelectTheSize() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, small);
        QCOMPARE(Press(Qt::Key_Tab), window_->largeButton());
        for (int key : keys) Press(key);
        RadioButton* selected = small ? window_->smallButton() : window_->largeButton();
        QCOMPARE(QApplication::focusWidget(), selected);
        QVERIFY(selected->isChecked());
        QCOMPARE(window_->smallPreview().centre->isVisible(), small);
        QCOMPARE(window_->largePreview().centre->isVisible(), !small);
    }

    void keyOnTheFocusedButtonOpensTheSaveDialog_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }

    void keyOnTheFocusedButtonOpensTheSaveDialog() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        DialogScript user({Cancel()});

        Press(key, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(user.Shown().size(), 1u);
        QCOMPARE(user.Shown().front().kind, QString("file dialog"));
        QCOMPARE(user.Shown().front().title, QString("Save As"));
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
    }

    void enterHeldDownOpensTheDialogOnce() {
        DialogScript user({Cancel()});
        for (const bool repeated : {false, true, true}) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeated);
            QApplication::sendEvent(window_->createButton(), &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(window_->createButton(), &release);
        QCOMPARE(user.Shown().size(), 1u);
    }

    // Enter belongs to the button that has the focus, not to the window.
    void enterOnTheSizeButtonDoesNotCreateCorners() {
        DialogScript user;
        QCOMPARE(Press(Qt::Key_Tab), window_->largeButton());
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(user.Shown().size(), 0u);
        QVERIFY(window_->largeButton()->isChecked());
    }

    // The keys of the pencil buttons and the links leave the tab order as it
    // was: "Create corners" and the selected size button, nothing else.
    void shortcutsLeaveTheTabOrderAlone() {
        DialogScript user;
        for (const auto key : {Qt::Key_B, Qt::Key_C}) {
            QTest::keyClick(window_.get(), key, Qt::AltModifier);
        }
        QTRY_COMPARE(user.Shown().size(), 2u);
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
        QCOMPARE(Press(Qt::Key_Tab), window_->largeButton());
        QCOMPARE(Press(Qt::Key_Tab), window_->createButton());
        QCOMPARE(Press(Qt::Key_Backtab), window_->largeButton());
        QCOMPARE(Press(Qt::Key_Backtab), window_->createButton());
    }

    // Ctrl+Q, the desktop's key to quit, closes the window as its close
    // button does, from whichever control has the focus; the program ends
    // with its last window (ScreenReader sees it end).
    void ctrlQClosesTheWindow() {
        QCOMPARE(Press(Qt::Key_Tab), window_->largeButton());
        Press(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window_->isVisible());
        QVERIFY(window_->testAttribute(Qt::WA_QuitOnClose));
    }

    // The file-type box names the filter only, and the dialog still lists
    // only the pages.
    void saveDialogShowsHtmlFilesAndListsOnlyPages() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* name : {"page.html", "notes.txt", "corner1.jpg", "old.htm"}) {
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        }
        QStringList listed;
        DialogScript user({[&](QDialog& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.setDirectory(folder.path());
            QTRY_VERIFY(!ListedNames(files).isEmpty());
            listed = ListedNames(files);
            dialog.reject();
        }});

        Press(Qt::Key_Return);

        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& dialog = user.Shown().front();
        QCOMPARE(dialog.fileTypes, QStringList{"HTML Files"});
        QCOMPARE(dialog.nameFilters, QStringList{"HTML Files (*.html)"});
        QCOMPARE(listed, QStringList{"page.html"});
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
