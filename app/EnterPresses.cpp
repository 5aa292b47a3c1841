#include "EnterPresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace orbelle {

namespace {

class EnterFilter : public QObject {
public:
    explicit EnterFilter(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
            return false;
        }
        // Held down, the key presses once.
        if (!key->isAutoRepeat()) {
            button_.click();
        }
        return true;
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void PressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterFilter(button)); }

}  // namespace orbelle
