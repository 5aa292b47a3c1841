#pragma once

#include "Colour.h"

#include <QColor>

namespace orbelle {

inline QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// The plain RGB value of a colour; its alpha is dropped.
inline Colour FromQColor(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace orbelle
