#include "LinkLabel.h"

#include "QtColour.h"
#include "WindowLayout.h"

#include <QMouseEvent>

namespace orbelle {

LinkLabel::LinkLabel(QWidget* parent, QPoint at, const QString& text, const QFont& font)
    : Label(parent, at, text, font) {
    // A style of its own, since the application's skin would override a
    // palette colour.
    setStyleSheet("color: " + ToQColor(MainWindowLayout().skin.link).name() + ";");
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
