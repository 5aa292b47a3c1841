#include "PictureBox.h"

#include <QPainter>

namespace orbelle {

PictureBox::PictureBox(QWidget* parent, Placement placement)
    : QWidget(parent), placement_(placement) {}

void PictureBox::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPoint origin(0, 0);
    if (placement_ == Placement::Centred) {
        origin = {(width() - picture_.width()) / 2, (height() - picture_.height()) / 2};
    }
    QPainter(this).drawPixmap(origin, picture_);
}

}  // namespace orbelle
