#include "Application.h"
#include "MainWindow.h"
#include "OpenedUrls.h"

#include <QtTest>
#include <memory>

using namespace orbelle;
using namespace orbelle::test;

class LinksTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> form_;

    QLabel* Named(const QString& name) const {
        if (name == "Label11") return form_->Label11;
        if (name == "Label12") return form_->Label12;
        return form_->Label5;
    }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        form_ = std::make_unique<MainWindow>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void bothLinksOpenTheSameWebAddress() {
        OpenedUrls desktop;
        QTest::mouseClick(form_->Label11, Qt::LeftButton);
        QTest::mouseClick(form_->Label12, Qt::LeftButton);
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
        QTest::newRow("first link, left click") << "Label11" << "click" << 1;
        QTest::newRow("second link, left click") << "Label12" << "click" << 1;
        QTest::newRow("first link, right click") << "Label11" << "right click" << 0;
        QTest::newRow("first link, released outside") << "Label11" << "drag away" << 0;
        QTest::newRow("second link, released outside") << "Label12" << "drag away" << 0;
        QTest::newRow("plain label, left click") << "Label5" << "click" << 0;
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
        QTest::newRow("first link") << "Label11" << true;
        QTest::newRow("second link") << "Label12" << true;
        QTest::newRow("plain label") << "Label5" << false;
    }

    void linksAreDrawnInBlue() {
        QFETCH(QString, label);
        QFETCH(bool, blue);
        const QImage window = form_->grab().toImage();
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
        QVERIFY(!form_->Label11->text().isEmpty());
        QVERIFY(form_->rect().contains(form_->Label11->geometry()));
    }
};

QTEST_MAIN(LinksTest)
#include "LinksTest.moc"
