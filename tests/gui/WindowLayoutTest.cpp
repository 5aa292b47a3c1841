#include "Application.h"
#include "DialogScript.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace orbelle;

class WindowLayoutTest : public QObject {
    Q_OBJECT

private:
    test::WindowFixture window_;
    QImage shown_;  // the client area as drawn after start

    void ShowAndGrab() {
        shown_ = window_.ShowAndGrab();
        QCOMPARE(shown_.size(), QSize(402, 390));
    }

    QColor PixelAt(int x, int y) const { return shown_.pixelColor(x, y); }
    // The skin's colours (resources/skin.qss), written out here so that a
    // lost rule shows as a wrong pixel.
    static QColor Face() { return QColor("#e4e7ec"); }

    static QColor Named(const QString& name) {
        if (name == "shadow") return QColor("#8a97ab");
        if (name == "highlight") return QColor("#ffffff");
        if (name == "face") return Face();
        return QColor(name);
    }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        window_.Build();
        ShowAndGrab();
    }

    void cleanup() { window_.Close(); }

    void clientAreaIsDrawnAt402By390() { ShowAndGrab(); }

    void pixels_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("colour");
        QTest::newRow("banner top left") << QPoint(0, 0) << "white";
        QTest::newRow("banner bottom left") << QPoint(0, 55) << "white";
        QTest::newRow("banner bottom right") << QPoint(401, 55) << "white";
        QTest::newRow("face under the banner line") << QPoint(0, 57) << "face";
        QTest::newRow("face in the bottom left corner") << QPoint(5, 385) << "face";
        QTest::newRow("bevel shadow, top left") << QPoint(216, 168) << "shadow";
        QTest::newRow("bevel shadow, top right") << QPoint(367, 168) << "shadow";
        QTest::newRow("bevel shadow, bottom left") << QPoint(216, 319) << "shadow";
        QTest::newRow("bevel shadow, bottom right") << QPoint(367, 319) << "shadow";
        // The highlight is as white as the preview background, so it is
        // looked for only where it falls outside the preview.
        QTest::newRow("bevel highlight, bottom edge") << QPoint(292, 320) << "highlight";
        QTest::newRow("bevel highlight, top right") << QPoint(368, 169) << "highlight";
        QTest::newRow("bevel highlight, bottom left") << QPoint(217, 320) << "highlight";
        QTest::newRow("bevel highlight, bottom right") << QPoint(368, 320) << "highlight";
        QTest::newRow("face left of the bevel") << QPoint(215, 200) << "face";
        QTest::newRow("face right of the bevel") << QPoint(369, 200) << "face";
        QTest::newRow("face below the bevel") << QPoint(300, 321) << "face";
        QTest::newRow("preview background inside the bevel") << QPoint(218, 170) << "white";
        QTest::newRow("preview background's last column under the bevel")
            << QPoint(366, 318) << "white";
    }

    void pixels() {
        QFETCH(QPoint, at);
        QFETCH(QString, colour);
        const auto* bevel = window_->findChild<Bevel*>();
        QVERIFY(bevel != nullptr);
        QVERIFY(bevel->ShadowColour() != bevel->HighlightColour());
        QVERIFY(Face() != QColor("white") && Face() != QColor("black"));
        QCOMPARE(PixelAt(at.x(), at.y()), Named(colour));
    }

    void bannerLineRunsAcrossTheWindow() {
        for (int x = 0; x < shown_.width(); ++x) {
            QCOMPARE(PixelAt(x, 56), QColor("black"));
        }
    }

    void swatchShowsOutlineAroundFill_data() {
        QTest::addColumn<QRect>("outline");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("background colour") << QRect(32, 168, 73, 20) << QColor("white");
        QTest::newRow("corner colour") << QRect(32, 224, 73, 20) << QColor("blue");
    }

    void swatchShowsOutlineAroundFill() {
        QFETCH(QRect, outline);
        QFETCH(QColor, fill);
        for (int y = outline.top(); y <= outline.bottom(); ++y) {
            for (int x = outline.left(); x <= outline.right(); ++x) {
                const bool ring = x == outline.left() || x == outline.right() ||
                                  y == outline.top() || y == outline.bottom();
                QCOMPARE(PixelAt(x, y), ring ? QColor("black") : fill);
            }
        }
        QCOMPARE(PixelAt(outline.right() + 1, outline.top()), Face());
        QCOMPARE(PixelAt(outline.left(), outline.bottom() + 1), Face());
    }

    // With no tiles loaded (none can be written), the preview is its white
    // background with the centre square, which leaves its control's last row
    // and column unpainted.
    void centreSquareFillsFortyByFortyPixels() {
        window_.Close();
        {
            const test::BlockedWorkingFolder blocked;
            const test::DialogScript user;  // answers the error box
            window_.Build();
            QCOMPARE(user.Shown().size(), 1u);
        }
        ShowAndGrab();
        const QRect centre(272, 224, 40, 40);
        for (int y = 169; y < 319; ++y) {
            for (int x = 217; x < 367; ++x) {
                QCOMPARE(PixelAt(x, y), centre.contains(x, y) ? QColor("blue") : QColor("white"));
            }
        }
    }

    void logoIsCentredOnTheBannerWithItsMaskShowingWhite() {
        const QImage logo(":/worker48.xpm");
        QCOMPARE(logo.size(), QSize(48, 48));
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                const QColor own = logo.pixelColor(x, y);
                const QColor expected = own.alpha() == 0 ? QColor("white") : own;
                QCOMPARE(PixelAt(348 + x, y), expected);
            }
        }
    }

    // The glyph's bottom-left colour is transparent, so the button face shows
    // there; the green pencil shows on both colour buttons.
    void pencilGlyphShowsWithoutItsBackgroundColour_data() {
        QTest::addColumn<QRect>("button");
        QTest::newRow("background colour button") << QRect(112, 168, 25, 20);
        QTest::newRow("corner colour button") << QRect(112, 224, 25, 20);
    }

    void pencilGlyphShowsWithoutItsBackgroundColour() {
        QFETCH(QRect, button);
        const QImage glyph(":/pencil16.xpm");
        const QColor transparent = glyph.pixelColor(0, glyph.height() - 1);
        const QColor pencil = glyph.pixelColor(6, 9);  // the pencil's middle stripe
        QCOMPARE(transparent, QColor(212, 208, 200));
        QCOMPARE(pencil, QColor(30, 160, 40));
        bool pencilShown = false;
        for (int y = button.top(); y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right(); ++x) {
                QVERIFY(PixelAt(x, y) != transparent);
                pencilShown = pencilShown || PixelAt(x, y) == pencil;
            }
        }
        QVERIFY(pencilShown);
    }

    void tabMovesBetweenTheButtonAndTheSelectedSize() {
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
        const auto press = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key);
            return QApplication::focusWidget();
        };
        QCOMPARE(press(Qt::Key_Tab), window_->largeButton());
        QCOMPARE(press(Qt::Key_Tab), window_->createButton());
        QCOMPARE(press(Qt::Key_Backtab), window_->largeButton());

        QTest::mouseClick(window_->smallButton(), Qt::LeftButton);
        QVERIFY(window_->smallButton()->isChecked());
        QCOMPARE(QApplication::focusWidget(), window_->smallButton());
        QCOMPARE(press(Qt::Key_Tab), window_->createButton());
        QCOMPARE(press(Qt::Key_Tab), window_->smallButton());
        QCOMPARE(press(Qt::Key_Backtab), window_->createButton());
    }

    void onlyTheLinksShowTheHandCursor() {
        const QList<QWidget*> links{window_->promotionLinks()[0], window_->promotionLinks()[1]};
        for (const Label* label : window_->findChildren<Label*>()) {
            const bool link = links.contains(label);
            QCOMPARE(label->cursor().shape(), link ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }

    void fontsAreDrawnWithInstalledLookAlikes_data() {
        QTest::addColumn<QString>("label");  // by its text
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("window font")
            << "Now you can create rounded corners for your tables in just seconds."
            << "Liberation Sans" << 11 << false;
        QTest::newRow("bold window font") << "Background color:"
                                          << "Liberation Sans" << 11 << true;
        QTest::newRow("banner font") << "Orbelle"
                                     << "Lato Black" << 21 << false;
    }

    void fontsAreDrawnWithInstalledLookAlikes() {
        QFETCH(QString, label);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        const QFontInfo drawn(window_.LabelReading(label)->font());
        QCOMPARE(drawn.family(), family);
        QCOMPARE(drawn.pixelSize(), pixelSize);
        QCOMPARE(drawn.bold(), bold);
    }

    // The window is made from its layout alone: what the layout says
    // otherwise, the window shows, its first preview included.
    void followsItsLayout() {
        WindowLayout layout = MainWindowLayout();
        layout.createCaption = "Make the corners";
        layout.previewLabel.text = "Look";
        layout.createButton = {40, 316, 121, 23};
        layout.start.background = MakeColour(0x33, 0x66, 0x99);
        layout.start.size = CornerSize::Small;
        window_.Build(layout);
        ShowAndGrab();
        QCOMPARE(window_->createButton()->text(), QString("Make the corners"));
        QCOMPARE(window_->createButton()->geometry(), QRect(40, 316, 121, 23));
        QCOMPARE(window_.LabelReading("Look")->pos(), QPoint(216, 152));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, window_.LabelReading("Preview"));
        QCOMPARE(window_->backgroundSwatch()->Fill(), layout.start.background);
        QCOMPARE(PixelAt(218, 170), QColor("#336699"));
        QVERIFY(window_->smallButton()->isChecked());
        QVERIFY(window_->smallPreview().centre->isVisible());
        QVERIFY(!window_->largePreview().centre->isVisible());
    }

    void windowCanBeMinimisedButNotResizedOrMaximised() {
        QCOMPARE(window_->minimumSize(), QSize(402, 390));
        QCOMPARE(window_->maximumSize(), QSize(402, 390));
        QVERIFY(window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(window_->windowTitle(), QString("Orbelle"));
    }

    void startCreatesTheWorkingFolderBesideTheExecutable() {
        const QString folder = QCoreApplication::applicationDirPath() + "/_tmp";
        window_.Close();
        QVERIFY(QDir(folder).removeRecursively());
        window_.Build();
        QVERIFY(QFileInfo(folder).isDir());
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
