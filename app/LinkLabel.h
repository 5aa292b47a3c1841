#pragma once

#include "Label.h"

#include <QKeySequence>

class QMouseEvent;

namespace orbelle {

// A label that reads as a web link: blue, with the hand cursor. Pressing and
// releasing the left button over it is a click.
class LinkLabel : public Label {
    Q_OBJECT

public:
    LinkLabel(QWidget* parent, QPoint at, const QString& text, const QFont& font);

    // The key that presses the link, which its owner provides; the link's
    // accessible interface offers it with the press action.
    void SetKeyBinding(const QKeySequence& key) { keyBinding_ = key; }
    const QKeySequence& KeyBinding() const { return keyBinding_; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QKeySequence keyBinding_;
};

}  // namespace orbelle
