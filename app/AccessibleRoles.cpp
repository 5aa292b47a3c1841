#include "AccessibleRoles.h"

#include "Bevel.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "Shape.h"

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

QAccessibleInterface* WindowWidgetInterface(const QString&, QObject* object) {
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
