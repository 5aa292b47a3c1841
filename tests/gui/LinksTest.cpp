#include "Application.h"
#include "OpenedUrls.h"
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
        OpenedUrls desktop;
        QTest::mouseClick(window_->promotionLinks()[0], Qt::LeftButton);
        QTest::mouseClick(window_->promotionLinks()[1], Qt::LeftButton);
        QCOMPARE(desktop.All().size(), 2);
        const QUrl address = desktop.All().front();
        QCOMPARE(desktop.All().back(), address);
        QVERIFY(address.isValid());
        QCOMPARE(address.scheme(), QString("https"));
        QVERIFY(!address.host().isEmpty());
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
        OpenedUrls desktop;
        QLabel* target = Named(label);
        if (gesture == "click") {
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (gesture == "right click") {
            QTest::mouseClick(target, Qt::RightButton);
        } else {
            QTest::mousePress(target, Qt::LeftButton);
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(-20, 5));
        }
        QCOMPARE(desktop.All().size(), opened);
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
