#pragma once

#include "Colour.h"

#include <QColor>

namespace orbelle {

inline QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace orbelle
