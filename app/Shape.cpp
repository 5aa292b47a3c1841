#include "Shape.h"

#include "ColorToHtml.h"
#include "QtColour.h"

#include <QPainter>

namespace orbelle {

Shape::Shape(QWidget* parent, Colour fill, Outline outline)
    : QWidget(parent), fill_(fill), outline_(outline) {}

void Shape::SetFill(Colour fill) {
    fill_ = fill;
    if (describesFill_) {
        setAccessibleDescription(QString::fromStdString(ColorToHtml(fill_)));
    }
    update();
}

void Shape::DescribeFill() {
    describesFill_ = true;
    SetFill(fill_);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (outline_ == Outline::Black) {
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(fill_));
    } else {
        painter.fillRect(rect().adjusted(0, 0, -1, -1), ToQColor(fill_));
    }
}

}  // namespace orbelle
