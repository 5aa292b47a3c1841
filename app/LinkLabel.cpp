#include "LinkLabel.h"

#include <QMouseEvent>

namespace orbelle {

LinkLabel::LinkLabel(QWidget* parent, QPoint at, const QString& text, const QFont& font)
    : Label(parent, at, text, font) {
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
}

// Taking the press makes the release come here too, wherever it happens.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(event->button() == Qt::LeftButton);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}

}  // namespace orbelle
