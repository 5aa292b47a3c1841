#include "Application.h"
#include "DialogScript.h"
#include "FakeOpener.h"
#include "WindowFixture.h"

#include <QtTest>

using namespace orbelle;
using namespace orbelle::test;

class LinksTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

    QLabel* Named(const QString& name) const {
        if (name == "first link") return window_->promotionLinks()[0];
        if (name == "second link") return window_->promotionLinks()[1];
        return window_.LabelReading("Create quick corners for your tables!");
    }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        window_.Build();
        QVERIFY(window_.Show());
    }

    void cleanup() { window_.Close(); }

    void bothLinksOpenTheSameWebAddress() {
        const FakeOpener desktop;
        const DialogScript user;
        QTest::mouseClick(window_->promotionLinks()[0], Qt::LeftButton);
        QTest::mouseClick(window_->promotionLinks()[1], Qt::LeftButton);
        QVERIFY(OpenersEnded());
        QCOMPARE(desktop.Calls().size(), 2);
        const QString call = desktop.Calls().front();
        QCOMPARE(desktop.Calls().back(), call);
        QVERIFY(call.startsWith('[') && call.endsWith(']'));
        const QUrl address(call.mid(1, call.size() - 2));
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QString("https"));
        QVERIFY(!address.host().isEmpty());
        QCOMPARE(user.Shown().size(), 0u);  // an opener that succeeds is not reported
    }

    // Where no browser can be started for the site, an error box gives its
    // address; the window stays usable.
    void aSiteNoBrowserCanShowIsNamedInAnErrorBox_data() {
        QTest::addColumn<QString>("ending");  // the opener's; empty: none on the path
        QTest::newRow("no opener on the path") << "";
        QTest::newRow("the opener fails") << "exit 1";
    }

    void aSiteNoBrowserCanShowIsNamedInAnErrorBox() {
        QFETCH(QString, ending);
        DialogScript user({ClickButton("OK")});
        {
            const FakeOpener desktop(ending.isEmpty() ? std::nullopt : std::optional(ending));
            QTest::mouseClick(window_->promotionLinks()[0], Qt::LeftButton);
            QVERIFY(OpenersEnded());
        }
        QCOMPARE(user.Shown().size(), 1u);
        const ShownDialog& error = user.Shown().front();
        QCOMPARE(error.icon, QMessageBox::Critical);
        QCOMPARE(error.text, QString("The site could not be opened in a browser. Its address is "
                                     "\"https://developer.mozilla.org/\""));
    }

    void onlyAWholeLeftClickOnALinkOpensIt_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<int>("opened");
        QTest::newRow("first link, left click") << "first link" << "click" << 1;
        QTest::newRow("second link, left click") << "second link" << "click" << 1;
        QTest::newRow("first link, right click") << "first link" << "right click" << 0;
        QTest::newRow("first link, released outside") << "first link" << "drag away" << 0;
        QTest::newRow("second link, released outside") << "second link" << "drag away" << 0;
        QTest::newRow("plain label, left click") << "plain label" << "click" << 0;
    }

    void onlyAWholeLeftClickOnALinkOpensIt() {
        QFETCH(QString, label);
        QFETCH(QString, gesture);
        QFETCH(int, opened);
        const FakeOpener desktop;
        QLabel* target = Named(label);
        if (gesture == "click") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (gesture == "right click") {
            QTest::mouseClick(target, Qt::RightButton);
        } else {
            QTest::mousePress(target, Qt::LeftButton);
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, 5));
        }
        QVERIFY(OpenersEnded());
        QCOMPARE(desktop.Calls().size(), opened);
    }

    void linksAreDrawnInBlue_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("blue");
        QTest::newRow("first link") << "first link" << true;
        QTest::newRow("second link") << "second link" << true;
        QTest::newRow("plain label") << "plain label" << false;
    }

    void linksAreDrawnInBlue() {
        QFETCH(QString, label);
        QFETCH(bool, blue);
        const QImage window = window_->grab().toImage();
        const QRect area = Named(label)->geometry();
        bool blueShown = false;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                blueShown = blueShown || window.pixelColor(x, y) == QColor(0, 0, 255);
            }
        }
        QCOMPARE(blueShown, blue);
    }

    void firstLinkFitsTheWindow() {
        QVERIFY(!window_->promotionLinks()[0]->text().isEmpty());
        QVERIFY(window_->rect().contains(window_->promotionLinks()[0]->geometry()));
    }
};

QTEST_MAIN(LinksTest)
#include "LinksTest.moc"
