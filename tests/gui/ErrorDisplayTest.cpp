#include "Application.h"
#include "DialogScript.h"
#include "ErrorDisplay.h"
#include "MessageText.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace orbelle;
using namespace orbelle::test;

class ErrorDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitialiseApplication(); }

    void fullStopIsAddedAfterCharactersThatSortAfterIt_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Stream write error" << "Stream write error.";
        QTest::newRow("digit") << "JPEG error #55" << "JPEG error #55.";
        QTest::newRow("slash, just after the full stop") << "a/" << "a/.";
        QTest::newRow("full stop itself") << "Done." << "Done.";
        QTest::newRow("hyphen, just before it") << "a-" << "a-";
        QTest::newRow("closing quote") << "Cannot open \"x\"" << "Cannot open \"x\"";
        QTest::newRow("closing parenthesis") << "(x)" << "(x)";
        QTest::newRow("blank") << "x " << "x ";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("byte above ASCII") << "caf\xc3\xa9" << "caf\xc3\xa9.";
    }

    void fullStopIsAddedAfterCharactersThatSortAfterIt() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        DialogScript user;
        ShowErrorMessage(message.toStdString());
        QCOMPARE(user.Shown().size(), 1u);
        QCOMPARE(user.Shown().front().text, shown);
    }

    void errorBoxHasTheTitleTheErrorIconAndOneOkButton() {
        DialogScript user;
        ShowErrorMessage("Bitmap image is not valid");
        QCOMPARE(user.Shown().size(), 1u);
        const auto& box = user.Shown().front();
        QCOMPARE(box.kind, QString("message box"));
        QCOMPARE(box.title, QString("Orbelle"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QString("Bitmap image is not valid."));
        QCOMPARE(box.buttons, QStringList{"OK"});
    }

    void markupInAMessageIsShownAsText() {
        DialogScript user;
        ShowErrorMessage("Cannot create file \"<b>x</b>\"");
        QCOMPARE(user.Shown().front().text, QString("Cannot create file \"<b>x</b>\""));
        // The text is kept either way; only the format decides how it is drawn.
        QCOMPARE(user.Shown().front().textFormat, Qt::PlainText);
    }

    // Qt would break a long path after any slash or hyphen; the box breaks
    // lines at spaces only, and keeps its text as it was for screen readers.
    void longMessageIsWrappedAtSpacesOnly() {
        const QString path =
            "/home/someone/web-pages/site-2024/tables/corner-tiles/blue/Table.html";
        const QString message = "Cannot create file \"" + path + "\". No such file or directory";
        DialogScript user;
        ShowErrorMessage(message.toStdString());
        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& box = user.Shown().front();
        QCOMPARE(box.text, message + ".");
        QCOMPARE(box.shownTexts.size(), 1);
        const QString shown = box.shownTexts.front();
        QVERIFY2(shown.contains('\n'), qPrintable(shown));
        QCOMPARE(QString(shown).replace('\n', ' '), box.text);
        QVERIFY2(shown.contains("\"" + path + "\"."), qPrintable(shown));
        QVERIFY2(shown.contains("No such file or directory."), qPrintable(shown));
    }

    void wrappingBreaksBeforeTheWordThatWouldPassTheWidth() {
        const QFontMetrics metrics(QApplication::font());
        const int width = metrics.horizontalAdvance("one two three") - 1;
        QCOMPARE(WrappedAtSpaces("one two three", metrics, width), QString("one two\nthree"));
        QCOMPARE(WrappedAtSpaces("one\ntwo three", metrics, width), QString("one\ntwo three"));
        // A sentence that fits on a line starts one rather than being broken.
        const int sentence = metrics.horizontalAdvance("Two three.");
        QCOMPARE(WrappedAtSpaces("One. Two three.", metrics, sentence), QString("One.\nTwo three."));
        QCOMPARE(WrappedAtSpaces("One. Two three.", metrics, metrics.horizontalAdvance("One. Two")),
                 QString("One. Two\nthree."));
        // A word wider than the width stands on a line of its own, whole.
        QCOMPARE(WrappedAtSpaces("a /very/long-path b", metrics, 1),
                 QString("a\n/very/long-path\nb"));
    }

    // The error box, the save dialog, the question and the colour dialog all
    // belong to the window: its dialogs, with its icon and in its font.
    void everyDialogBelongsToTheWindow() {
        WindowFixture window;
        std::vector<ShownDialog> shown;
        {
            // The error while the window is built, before it shows.
            const BlockedWorkingFolder blocked;
            const DialogScript user;
            window.Build();
            shown = user.Shown();
        }
        QVERIFY(window.Show());
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            DialogScript user({ChooseFile(folder.filePath("Table.html")), ClickEscapeButton(),
                               ChooseFile(folder.filePath("missing/Table.html")),
                               ClickDefaultButton(), Cancel()});
            QTest::keyClick(window->createButton(), Qt::Key_Return);
            QTest::keyClick(window->createButton(), Qt::Key_Return);
            QTest::mouseClick(window->backgroundPicker(), Qt::LeftButton);
            shown.insert(shown.end(), user.Shown().begin(), user.Shown().end());
        }
        QStringList titles;
        const QImage icon = window->windowIcon().pixmap(16, 16).toImage();
        QVERIFY(!icon.isNull());
        for (const ShownDialog& dialog : shown) {
            titles << dialog.title;
            QCOMPARE(dialog.owner, window.get());
            QCOMPARE(dialog.windowIcon, icon);
            QCOMPARE(dialog.fontFamily, QString("Liberation Sans"));
            QCOMPARE(dialog.fontPixelSize, 11);
        }
        QCOMPARE(titles, (QStringList{"Orbelle", "Save As", "Information", "Save As", "Orbelle",
                                      "Select Color"}));
        window.Close();
    }
};

QTEST_MAIN(ErrorDisplayTest)
#include "ErrorDisplayTest.moc"
