#pragma once

#include <QToolButton>

namespace orbelle {

// A push button with a centred glyph and no caption that never takes the
// keyboard focus: it is used with the mouse only.
class SpeedButton : public QToolButton {
    Q_OBJECT

public:
    SpeedButton(QWidget* parent, const QPixmap& glyph);
};

// A glyph from a bitmap without an alpha channel: every pixel of the colour
// of its bottom-left pixel becomes transparent.
QPixmap GlyphFromBitmap(const QImage& bitmap);

}  // namespace orbelle
