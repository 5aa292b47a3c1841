#pragma once

#include "Label.h"

class QMouseEvent;

namespace orbelle {

// A label that reads as a web link: blue, with the hand cursor. Pressing and
// releasing the left button over it is a click.
class LinkLabel : public Label {
    Q_OBJECT

public:
    LinkLabel(QWidget* parent, QPoint at, const QString& text, const QFont& font);

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace orbelle
