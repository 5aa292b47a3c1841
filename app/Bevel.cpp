#include "Bevel.h"

#include <QPainter>

namespace orbelle {

Bevel::Bevel(QWidget* parent)
    : QWidget(parent),
      shadow_(palette().color(QPalette::Dark)),
      highlight_(palette().color(QPalette::Light)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::SetShadowColour(const QColor& colour) {
    shadow_ = colour;
    update();
}

void Bevel::SetHighlightColour(const QColor& colour) {
    highlight_ = colour;
    update();
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    // A cosmetic pen's rectangle covers width + 1 by height + 1 pixels.
    const QRect ring(0, 0, width() - 2, height() - 2);
    painter.setPen(highlight_);
    painter.drawRect(ring.translated(1, 1));
    painter.setPen(shadow_);
    painter.drawRect(ring);
}

}  // namespace orbelle
