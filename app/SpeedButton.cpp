#include "SpeedButton.h"

#include <QImage>

namespace orbelle {

SpeedButton::SpeedButton(QWidget* parent, const QPixmap& glyph) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setIcon(QIcon(glyph));
    setIconSize(glyph.size());
}

QPixmap GlyphFromBitmap(const QImage& bitmap) {
    QImage glyph = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
            if (glyph.pixel(x, y) == transparent) {
                glyph.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return QPixmap::fromImage(glyph);
}

}  // namespace orbelle
