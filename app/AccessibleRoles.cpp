#include "AccessibleRoles.h"

#include "Bevel.h"
#include "LinkLabel.h"
#include "MainWindow.h"
#include "PictureBox.h"
#include "Shape.h"
#include "SpeedButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace orbelle {

namespace {

// A link: read by its text, pressed as with the mouse.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        const QKeySequence& key = static_cast<LinkLabel*>(widget())->KeyBinding();
        if (actionName == pressAction() && !key.isEmpty()) {
            return {key.toString()};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            emit static_cast<LinkLabel*>(widget())->Clicked();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
};

// A pencil button. Qt's own interface for a tool button clicks it within the
// call, so a screen reader waiting for the answer would wait as long as the
// colour dialog stays open; this one presses it as a push button's does: it
// shows pressed for a moment and clicks once the call has returned.
class AccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit AccessibleSpeedButton(SpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            if (widget()->isEnabled()) button()->animateClick();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction() && !button()->shortcut().isEmpty()) {
            return {button()->shortcut().toString()};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    SpeedButton* button() const { return static_cast<SpeedButton*>(widget()); }
};

// The main window, whose children a screen reader meets in reading order
// rather than in the order Qt keeps them, which is the order they are drawn
// in. Decoration is no child.
class AccessibleMainWindow : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(MainWindow* window) : QAccessibleWidget(window) {}

    int childCount() const override {
        const auto* window = mainWindow();
        return window != nullptr ? int(window->controlsInReadingOrder().size())
                                 : QAccessibleWidget::childCount();
    }

    QAccessibleInterface* child(int index) const override {
        const auto* window = mainWindow();
        if (window == nullptr) return QAccessibleWidget::child(index);
        const QList<QWidget*> controls = window->controlsInReadingOrder();
        if (index < 0 || index >= controls.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* window = mainWindow();
        if (window == nullptr) return QAccessibleWidget::indexOfChild(child);
        if (child == nullptr) return -1;
        return int(window->controlsInReadingOrder().indexOf(child->object()));
    }

    // The control drawn on top at the point, as the mouse finds it.
    QAccessibleInterface* childAt(int x, int y) const override {
        const auto* window = mainWindow();
        if (window == nullptr) return QAccessibleWidget::childAt(x, y);
        QWidget* hit = window->childAt(window->mapFromGlobal(QPoint(x, y)));
        while (hit != nullptr && hit->parentWidget() != window) {
            hit = hit->parentWidget();
        }
        if (hit == nullptr || !window->controlsInReadingOrder().contains(hit)) return nullptr;
        return QAccessible::queryAccessibleInterface(hit);
    }

private:
    // None while the window is being taken apart: its children go after its
    // own part of the object is gone.
    const MainWindow* mainWindow() const { return qobject_cast<const MainWindow*>(object()); }
};

QAccessibleInterface* WindowWidgetInterface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<MainWindow*>(object)) {
        return new AccessibleMainWindow(window);
    }
    if (auto* button = qobject_cast<SpeedButton*>(object)) {
        return new AccessibleSpeedButton(button);
    }
    if (auto* link = qobject_cast<LinkLabel*>(object)) {
        return new AccessibleLink(link);
    }
    if (qobject_cast<Shape*>(object) != nullptr || qobject_cast<PictureBox*>(object) != nullptr ||
        qobject_cast<Bevel*>(object) != nullptr) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(WindowWidgetInterface); }

}  // namespace orbelle
