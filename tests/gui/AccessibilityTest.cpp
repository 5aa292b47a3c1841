// The window as a screen reader gets it, through Qt's accessibility
// interfaces, and the keyboard focus as a sighted keyboard user sees it.
#include "Application.h"
#include "DialogScript.h"
#include "MainWindow.h"
#include "OpenedUrls.h"

#include <QAccessible>
#include <QtTest>
#include <map>
#include <memory>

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
    std::unique_ptr<MainWindow> form_;

    QWidget* Control(const QString& name) const {
        const std::map<QString, QWidget*> controls{
            {"background swatch", form_->Shape1},  {"corner swatch", form_->Shape2},
            {"background pencil", form_->SpeedButton1}, {"corner pencil", form_->SpeedButton2},
            {"Large", form_->RadioButton1},        {"Small", form_->RadioButton2},
            {"Create corners", form_->BitBtn1},    {"preview", form_->Shape9},
            {"Large top-left cell", form_->Image1}, {"Large right cell", form_->Image6},
            {"Small bottom-right cell", form_->Image13}, {"first link", form_->Label11},
            {"second link", form_->Label12},       {"logo", form_->Image9},
            {"size label", form_->Label10}};
        return controls.at(name);
    }

    QImage Grab(QWidget* control) const { return control->grab().toImage(); }

private slots:
    void initTestCase() { InitialiseApplication(); }

    void init() {
        form_ = std::make_unique<MainWindow>();
        ShowCentred(*form_, *form_->BitBtn1);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void everyReadableObjectHasAName() {
        QAccessibleInterface* window = Interface(form_.get());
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
        QCOMPARE(form_->SpeedButton1->toolTip(), QString("Choose the background color"));
        QCOMPARE(form_->SpeedButton2->toolTip(), QString("Choose the corner and side color"));
    }

    void keyboardStates() {
        const QAccessible::State button = Interface(form_->BitBtn1)->state();
        QVERIFY(button.focusable && button.focused);
        const QAccessible::State large = Interface(form_->RadioButton1)->state();
        QVERIFY(large.focusable && large.checkable && large.checked && !large.focused);
        QVERIFY(!Interface(form_->RadioButton2)->state().checked);
        QVERIFY(!Interface(form_->SpeedButton1)->state().focusable);
        QVERIFY(Interface(form_->Image10)->state().invisible);  // the hidden Small set
        QVERIFY(!Interface(form_->Image1)->state().invisible);

        QTest::keyClick(form_->BitBtn1, Qt::Key_Tab);
        QVERIFY(Interface(form_->RadioButton1)->state().focused);
        QVERIFY(!Interface(form_->BitBtn1)->state().focused);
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
        QTest::mouseClick(form_->RadioButton2, Qt::LeftButton);
        QCOMPARE(DescriptionOf(form_->Shape9), small);
        QTest::mouseClick(form_->RadioButton1, Qt::LeftButton);
        QCOMPARE(DescriptionOf(form_->Shape9), large);
    }

    void linkPressedThroughItsInterfaceOpensTheAddress() {
        OpenedUrls desktop;
        QAccessibleActionInterface* actions = Interface(form_->Label12)->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(desktop.All(), QList<QUrl>{QUrl("https://developer.mozilla.org/")});
    }

    // At start the focus is on "Create corners" and the size button shows no
    // mark; reached with Tab, it does; leaving it takes the mark away again.
    void selectedSizeButtonShowsAFocusMarkWhileFocused() {
        const QImage atStart = Grab(form_->RadioButton1);
        QTest::keyClick(form_->BitBtn1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->RadioButton1);
        QVERIFY(Grab(form_->RadioButton1) != atStart);
        QTest::keyClick(form_->RadioButton1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->BitBtn1);
        QCOMPARE(Grab(form_->RadioButton1), atStart);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
