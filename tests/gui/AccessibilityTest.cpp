// The window as a screen reader gets it, through Qt's accessibility
// interfaces, and the keyboard focus as a sighted keyboard user sees it.
#include "Application.h"
#include "DialogScript.h"
#include "OpenedUrls.h"
#include "WindowFixture.h"

#include <QAccessible>
#include <QtTest>
#include <map>

using namespace orbelle;
using namespace orbelle::test;

namespace {

QAccessibleInterface* Interface(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

QString NameOf(QWidget* control) { return Interface(control)->text(QAccessible::Name); }

QString DescriptionOf(QWidget* control) {
    return Interface(control)->text(QAccessible::Description);
}

// Every object under the interface that a user can read: shown, and inside
// the window's client area.
void CollectReadable(QAccessibleInterface* parent, const QRect& clientArea,
                     QList<QAccessibleInterface*>& found) {
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child->state().invisible || !clientArea.intersects(child->rect())) continue;
        found << child;
        CollectReadable(child, clientArea, found);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    WindowFixture window_;

    QWidget* Control(const QString& name) const {
        const MainWindow& window = *window_;
        const std::map<QString, QWidget*> controls{
            {"background swatch", window.backgroundSwatch()},
            {"corner swatch", window.cornerSwatch()},
            {"background pencil", window.backgroundPicker()},
            {"corner pencil", window.cornerPicker()},
            {"Large", window.largeButton()},
            {"Small", window.smallButton()},
            {"Create corners", window.createButton()},
            {"preview", window.previewBackground()},
            {"Large top-left cell", window.largePreview().cells[0]},
            {"Large right cell", window.largePreview().cells[5]},
            {"Small bottom-right cell", window.smallPreview().cells[3]},
            {"first link", window.promotionLinks()[0]},
            {"second link", window.promotionLinks()[1]},
            {"logo", window.logo()},
            {"size label", window_.LabelReading("Corner size:")}};
        return controls.at(name);
    }

    QImage Grab(QWidget* control) const { return control->grab().toImage(); }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        window_.Build();
        QVERIFY(window_.ShowActive());
    }

    void cleanup() { window_.Close(); }

    void everyReadableObjectHasAName() {
        QAccessibleInterface* window = Interface(window_.get());
        QCOMPARE(window->text(QAccessible::Name), QString("Orbelle"));
        QList<QAccessibleInterface*> readable;
        CollectReadable(window, window->rect(), readable);
        QVERIFY(readable.size() > 1);
        for (QAccessibleInterface* object : readable) {
            const QObject* control = object->object();
            QVERIFY2(!object->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->metaObject()->className() + QString(" at ") +
                                QString::number(object->rect().x() - window->rect().x()) + "," +
                                QString::number(object->rect().y() - window->rect().y())));
        }
    }

    void controls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("role");
        QTest::newRow("background swatch")
            << "background swatch" << "Background color" << "#FFFFFF" << int(QAccessible::Graphic);
        QTest::newRow("corner swatch")
            << "corner swatch" << "Corner and side color" << "#0000FF" << int(QAccessible::Graphic);
        QTest::newRow("background pencil") << "background pencil" << "Choose the background color"
                                           << "Choose the background color"
                                           << int(QAccessible::Button);
        QTest::newRow("corner pencil")
            << "corner pencil" << "Choose the corner and side color"
            << "Choose the corner and side color" << int(QAccessible::Button);
        QTest::newRow("Large") << "Large" << "Large" << "Corner tiles of 41 by 41 pixels"
                               << int(QAccessible::RadioButton);
        QTest::newRow("Small") << "Small" << "Small" << "Corner tiles of 25 by 25 pixels"
                               << int(QAccessible::RadioButton);
        QTest::newRow("Create corners")
            << "Create corners" << "Create corners"
            << "Saves a page and its eight tiles into a folder you choose"
            << int(QAccessible::Button);
        QTest::newRow("preview")
            << "preview" << "Preview"
            << "The eight Large tiles, 41 by 41 pixels each, round a square of the corner color"
            << int(QAccessible::Graphic);
        QTest::newRow("Large top-left cell") << "Large top-left cell" << "Top-left corner"
                                             << "corner1.jpg, 41 by 41 pixels"
                                             << int(QAccessible::Graphic);
        QTest::newRow("Large right cell") << "Large right cell" << "Right side"
                                          << "side2.jpg, 41 by 41 pixels"
                                          << int(QAccessible::Graphic);
        QTest::newRow("Small bottom-right cell")
            << "Small bottom-right cell" << "Bottom-right corner" << "corner4.jpg, 25 by 25 pixels"
            << int(QAccessible::Graphic);
        QTest::newRow("first link")
            << "first link" << "Visit MDN Web Docs - Resources for Developers, by Developers"
            << "https://developer.mozilla.org/" << int(QAccessible::Link);
        QTest::newRow("second link") << "second link" << "Want to Make Money Online?"
                                     << "https://developer.mozilla.org/" << int(QAccessible::Link);
        QTest::newRow("logo") << "logo" << "Orbelle logo" << "" << int(QAccessible::Graphic);
        QTest::newRow("a label") << "size label" << "Corner size:" << ""
                                 << int(QAccessible::StaticText);
    }

    void controls() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, role);
        QWidget* widget = Control(control);
        QCOMPARE(NameOf(widget), name);
        QCOMPARE(DescriptionOf(widget), description);
        QCOMPARE(int(Interface(widget)->role()), role);
    }

    void pencilButtonsHaveTooltipsNamingTheirColour() {
        QCOMPARE(window_->backgroundPicker()->toolTip(), QString("Choose the background color"));
        QCOMPARE(window_->cornerPicker()->toolTip(), QString("Choose the corner and side color"));
    }

    void keyboardStates() {
        const QAccessible::State button = Interface(window_->createButton())->state();
        QVERIFY(button.focusable && button.focused);
        const QAccessible::State large = Interface(window_->largeButton())->state();
        QVERIFY(large.focusable && large.checkable && large.checked && !large.focused);
        QVERIFY(!Interface(window_->smallButton())->state().checked);
        QVERIFY(!Interface(window_->backgroundPicker())->state().focusable);
        // The Small set is hidden.
        QVERIFY(Interface(window_->smallPreview().cells[0])->state().invisible);
        QVERIFY(!Interface(window_->largePreview().cells[0])->state().invisible);

        QTest::keyClick(window_->createButton(), Qt::Key_Tab);
        QVERIFY(Interface(window_->largeButton())->state().focused);
        QVERIFY(!Interface(window_->createButton())->state().focused);
    }

    void swatchDescriptionFollowsTheColour_data() {
        QTest::addColumn<QString>("pencil");
        QTest::addColumn<QString>("swatch");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("described");
        QTest::newRow("background, OK") << "background pencil" << "background swatch" << true
                                        << "#336699";
        QTest::newRow("corner, OK") << "corner pencil" << "corner swatch" << true << "#336699";
        QTest::newRow("background, Cancel") << "background pencil" << "background swatch" << false
                                            << "#FFFFFF";
    }

    void swatchDescriptionFollowsTheColour() {
        QFETCH(QString, pencil);
        QFETCH(QString, swatch);
        QFETCH(bool, ok);
        QFETCH(QString, described);
        DialogScript user({ok ? ChooseColour(QColor("#336699")) : Cancel()});
        QTest::mouseClick(Control(pencil), Qt::LeftButton);
        QCOMPARE(user.Shown().size(), 1u);
        QCOMPARE(DescriptionOf(Control(swatch)), described);
    }

    void previewDescriptionFollowsTheSize() {
        const QString small =
            "The eight Small tiles, 25 by 25 pixels each, round a square of the corner color";
        const QString large =
            "The eight Large tiles, 41 by 41 pixels each, round a square of the corner color";
        QTest::mouseClick(window_->smallButton(), Qt::LeftButton);
        QCOMPARE(DescriptionOf(window_->previewBackground()), small);
        QTest::mouseClick(window_->largeButton(), Qt::LeftButton);
        QCOMPARE(DescriptionOf(window_->previewBackground()), large);
    }

    void linkPressedThroughItsInterfaceOpensTheAddress() {
        OpenedUrls desktop;
        QAccessibleActionInterface* actions =
            Interface(window_->promotionLinks()[1])->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(desktop.All(), QList<QUrl>{QUrl("https://developer.mozilla.org/")});
    }

    // At start the focus is on "Create corners" and the size button shows no
    // mark; reached with Tab, it does; leaving it takes the mark away again.
    void selectedSizeButtonShowsAFocusMarkWhileFocused() {
        const QImage atStart = Grab(window_->largeButton());
        QTest::keyClick(window_->createButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->largeButton());
        QVERIFY(Grab(window_->largeButton()) != atStart);
        QTest::keyClick(window_->largeButton(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
        QCOMPARE(Grab(window_->largeButton()), atStart);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
