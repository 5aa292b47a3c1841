#include "Panel.h"

#include <QPainter>

namespace orbelle {

Panel::Panel(QWidget* parent, const QString& caption) : QFrame(parent), caption_(caption) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter(this).drawText(contentsRect(), Qt::AlignCenter, caption_);
}

}  // namespace orbelle
