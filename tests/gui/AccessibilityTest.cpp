// The window as a screen reader gets it, through Qt's accessibility
// interfaces, and the keyboard focus as a sighted keyboard user sees it.
#include "Application.h"
#include "DialogScript.h"
#include "FakeOpener.h"
#include "WindowFixture.h"
#include "WorkingFolder.h"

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
            {"Large top-left cell", window.largePreview().cellAt(0, 0)},
            {"Large right cell", window.largePreview().cellAt(1, 2)},
            {"Small bottom-right cell", window.smallPreview().cellAt(2, 2)},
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
                                           << "Shortcut: Alt+B" << int(QAccessible::Button);
        QTest::newRow("corner pencil") << "corner pencil" << "Choose the corner and side color"
                                       << "Shortcut: Alt+C" << int(QAccessible::Button);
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
        // The Small set has never been loaded: it claims no tile.
        QTest::newRow("Small bottom-right cell") << "Small bottom-right cell"
                                                 << "Bottom-right corner" << "Empty"
                                                 << int(QAccessible::Graphic);
        const QString linkDescription =
            "Opens https://developer.mozilla.org/ in your browser. Shortcut: Alt+L";
        QTest::newRow("first link")
            << "first link" << "Visit MDN Web Docs - Resources for Developers, by Developers"
            << linkDescription << int(QAccessible::Link);
        QTest::newRow("second link") << "second link" << "Want to Make Money Online?"
                                     << linkDescription << int(QAccessible::Link);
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

    void tooltipsNameTheColourOrAddressAndTheKey_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("background pencil")
            << "background pencil" << "Choose the background color (Alt+B)";
        QTest::newRow("corner pencil")
            << "corner pencil" << "Choose the corner and side color (Alt+C)";
        QTest::newRow("first link") << "first link" << "https://developer.mozilla.org/ (Alt+L)";
        QTest::newRow("second link") << "second link" << "https://developer.mozilla.org/ (Alt+L)";
    }

    void tooltipsNameTheColourOrAddressAndTheKey() {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        QCOMPARE(Control(control)->toolTip(), tooltip);
    }

    // What a screen reader's list of actions offers: the press action with
    // its key. The key, pressed in the window, does what the press does.
    void pressActionsOfferTheirKeys_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("opens");  // "colour dialog" or the address
        QTest::newRow("background pencil") << "background pencil" << "Alt+B" << "colour dialog";
        QTest::newRow("corner pencil") << "corner pencil" << "Alt+C" << "colour dialog";
        const QString address = "https://developer.mozilla.org/";
        QTest::newRow("first link") << "first link" << "Alt+L" << address;
        QTest::newRow("second link") << "second link" << "Alt+L" << address;
    }

    void pressActionsOfferTheirKeys() {
        QFETCH(QString, control);
        QFETCH(QString, key);
        QFETCH(QString, opens);
        QAccessibleActionInterface* actions = Interface(Control(control))->actionInterface();
        QVERIFY(actions != nullptr);
        const QString press = QAccessibleActionInterface::pressAction();
        QVERIFY(actions->actionNames().contains(press));
        QCOMPARE(actions->keyBindingsForAction(press), QStringList{key});

        const FakeOpener desktop;
        DialogScript user({Cancel()});
        const QKeyCombination pressed = QKeySequence::fromString(key)[0];
        QTest::keyClick(window_.get(), pressed.key(), pressed.keyboardModifiers());
        if (opens == "colour dialog") {
            // The button shows itself pressed for a moment, as on a click.
            QTRY_COMPARE(user.Shown().size(), 1u);
            QCOMPARE(user.Shown().front().kind, opens);
            QVERIFY(OpenersEnded());
            QVERIFY(desktop.Calls().isEmpty());
        } else {
            QVERIFY(OpenersEnded());
            QCOMPARE(desktop.Calls(), QStringList{"[" + opens + "]"});
            QCOMPARE(user.Shown().size(), 0u);
        }
        // The keyboard focus stays where it was.
        QCOMPARE(QApplication::focusWidget(), window_->createButton());
    }

    // The press returns before the dialog opens, so that a screen reader
    // waiting for its answer is not held up while the dialog is open.
    void pencilPressedThroughItsInterfaceOpensTheColourDialog() {
        DialogScript user({ChooseColour(QColor("#336699"))});
        Interface(window_->cornerPicker())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(user.Shown().size(), 0u);
        QTRY_COMPARE(user.Shown().size(), 1u);
        QCOMPARE(user.Shown().front().startColour, QColor("#0000FF"));
        QCOMPARE(DescriptionOf(window_->cornerSwatch()), QString("#336699"));
    }

    void keyboardStates() {
        const QAccessible::State button = Interface(window_->createButton())->state();
        QVERIFY(button.focusable && button.focused);
        const QAccessible::State large = Interface(window_->largeButton())->state();
        QVERIFY(large.focusable && large.checkable && large.checked && !large.focused);
        QVERIFY(!Interface(window_->smallButton())->state().checked);
        QVERIFY(!Interface(window_->backgroundPicker())->state().focusable);
        // The Small set is hidden.
        QVERIFY(Interface(window_->smallPreview().cellAt(0, 0))->state().invisible);
        QVERIFY(!Interface(window_->largePreview().cellAt(0, 0))->state().invisible);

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

    // Top to bottom and left to right, one column after the other, though
    // the controls are created and drawn in another order. The banner's
    // ground and the preview's frame are decoration, not children.
    void windowChildrenComeInReadingOrder() {
        QAccessibleInterface* window = Interface(window_.get());
        QStringList shown;
        QStringList hidden;
        for (int index = 0; index < window->childCount(); ++index) {
            QAccessibleInterface* child = window->child(index);
            QVERIFY(child != nullptr);
            QCOMPARE(window->indexOfChild(child), index);
            QCOMPARE(child->parent()->object(), window_.get());
            (child->state().invisible ? hidden : shown) << child->text(QAccessible::Name);
        }
        const QStringList cells{"Top-left corner",       "Top side",
                                "Top-right corner",      "Left side",
                                "Center of the preview", "Right side",
                                "Bottom-left corner",    "Bottom side",
                                "Bottom-right corner"};
        const QString thirdLine = QString("Then select the color that you want your corners - ") +
                                  "check that it looks good  ";
        QStringList expected{"Orbelle",
                             "Create quick corners for your tables!",
                             "Orbelle logo",
                             "Now you can create rounded corners for your tables in just seconds.",
                             "Simply select the background color of your web page",
                             thirdLine,
                             "in the preview then select the \"Create corners\" button.",
                             "Background color:",
                             "Background color",
                             "Choose the background color",
                             "Corner and side color:",
                             "Corner and side color",
                             "Choose the corner and side color",
                             "Preview",
                             "Preview"};
        expected << cells
                 << QStringList{"Corner size:", "Large", "Small", "Create corners",
                                "Want to Make Money Online?",
                                "Visit MDN Web Docs - Resources for Developers, by Developers"};
        QCOMPARE(shown, expected);
        QCOMPARE(hidden, cells);  // the Small set, after the Large one
        QCOMPARE(window->indexOfChild(Interface(window_->findChild<Bevel*>())), -1);
    }

    // The mouse and a screen reader's pointer find the control drawn on top.
    void childAtAPointIsTheControlDrawnThere() {
        QAccessibleInterface* window = Interface(window_.get());
        const QPoint topLeftCell = window_->mapToGlobal(QPoint(240, 190));
        QCOMPARE(window->childAt(topLeftCell.x(), topLeftCell.y())->object(),
                 window_->largePreview().cellAt(0, 0));
        const QPoint picker = window_->mapToGlobal(QPoint(120, 230));
        QCOMPARE(window->childAt(picker.x(), picker.y())->object(), window_->cornerPicker());
    }

    // With neither working folder usable no tile can be written: the
    // preview shows only its centre and says so.
    void previewWithoutTilesIsDescribedAsEmpty() {
        window_.Close();
        {
            const BlockedWorkingFolder blocked;
            const DialogScript user;  // answers the error box
            window_.Build();
            QCOMPARE(user.Shown().size(), 1u);
        }
        QVERIFY(window_.ShowActive());
        const QString empty = "Empty: no tiles, only a square of the corner color";
        QCOMPARE(DescriptionOf(window_->previewBackground()), empty);
        for (const auto* set : {&window_->largePreview(), &window_->smallPreview()}) {
            for (PictureBox* cell : set->cells) {
                QCOMPARE(DescriptionOf(cell), QString("Empty"));
            }
        }
        {
            const BlockedWorkingFolder blocked;
            const DialogScript user;
            QTest::mouseClick(window_->smallButton(), Qt::LeftButton);
            QCOMPARE(user.Shown().size(), 1u);
        }
        QCOMPARE(DescriptionOf(window_->previewBackground()), empty);
        // Once tiles can be written, the next refresh loads and describes them.
        QTest::mouseClick(window_->largeButton(), Qt::LeftButton);
        QCOMPARE(DescriptionOf(window_->previewBackground()),
                 QString("The eight Large tiles, 41 by 41 pixels each, round a square of the "
                         "corner color"));
        QCOMPARE(DescriptionOf(window_->largePreview().cellAt(0, 0)),
                 QString("corner1.jpg, 41 by 41 pixels"));
        QCOMPARE(DescriptionOf(window_->smallPreview().cellAt(0, 0)), QString("Empty"));
    }

    void smallCellsAreDescribedOnceLoaded() {
        QTest::mouseClick(window_->smallButton(), Qt::LeftButton);
        QCOMPARE(DescriptionOf(window_->smallPreview().cellAt(2, 2)),
                 QString("corner4.jpg, 25 by 25 pixels"));
        QCOMPARE(DescriptionOf(window_->largePreview().cellAt(2, 2)),
                 QString("corner4.jpg, 41 by 41 pixels"));
    }

    void linkPressedThroughItsInterfaceOpensTheAddress() {
        const FakeOpener desktop;
        QAccessibleActionInterface* actions =
            Interface(window_->promotionLinks()[1])->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(OpenersEnded());
        QCOMPARE(desktop.Calls(), QStringList{"[https://developer.mozilla.org/]"});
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
