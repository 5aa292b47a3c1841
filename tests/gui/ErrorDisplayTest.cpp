#include "Application.h"
#include "DialogScript.h"
#include "ErrorDisplay.h"
#include "Guard.h"
#include "OrbelleError.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

using namespace orbelle;
using orbelle::test::DialogScript;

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

    void guardedHandlerHandsItsFailureToTheErrorDisplay_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("program error") << "program" << QStringList{"Cannot open file \"x\". Gone."};
        QTest::newRow("library error") << "library" << QStringList{"vector too long."};
        QTest::newRow("no error") << "none" << QStringList{};
    }

    // The handler runs from a real button click, so a failure that escaped
    // the guard would cross Qt's event dispatch and end the test program.
    void guardedHandlerHandsItsFailureToTheErrorDisplay() {
        QFETCH(QString, failure);
        QFETCH(QStringList, shown);
        DialogScript user;
        QPushButton button;
        bool ran = false;
        const auto handler = [&] {
            ran = true;
            if (failure == "program") throw OrbelleError("Cannot open file \"x\". Gone");
            if (failure == "library") throw std::length_error("vector too long");
        };
        QObject::connect(&button, &QPushButton::clicked, &button, Guarded(handler));
        button.click();
        QVERIFY(ran);
        QStringList texts;
        for (const auto& dialog : user.Shown()) {
            QCOMPARE(dialog.title, QString("Orbelle"));
            texts << dialog.text;
        }
        QCOMPARE(texts, shown);
    }
};

QTEST_MAIN(ErrorDisplayTest)
#include "ErrorDisplayTest.moc"
