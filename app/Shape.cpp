#include "Shape.h"

#include "ColorToHtml.h"
#include "QtColour.h"

#include <QPainter>
#include <algorithm>

namespace orbelle {

Shape::Shape(QWidget* parent, Colour fill, Outline outline, Figure figure)
    : QWidget(parent), fill_(fill), outline_(outline), figure_(figure) {}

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

QRect Shape::FigureIn(const QRect& box) const {
    if (figure_ == Figure::Rectangle) {
        return box;
    }
    const int side = std::min(box.width(), box.height());
    return {box.left() + (box.width() - side) / 2, box.top() + (box.height() - side) / 2, side,
            side};
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool outlined = outline_ == Outline::Black;
    QRect figure = FigureIn(outlined ? rect() : rect().adjusted(0, 0, -1, -1));
    auto paint = [&](const QRect& area, const QColor& colour) {
        if (figure_ == Figure::Circle) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
            painter.drawEllipse(area);
        } else {
            painter.fillRect(area, colour);
        }
    };
    if (outlined) {
        paint(figure, Qt::black);
        figure.adjust(1, 1, -1, -1);
    }
    paint(figure, ToQColor(fill_));
}

}  // namespace orbelle
