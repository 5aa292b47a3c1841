#pragma once

#include "Colour.h"

#include <QColor>
#include <array>

class QWidget;

namespace orbelle {

// The colour dialog of the window, shared by both colour buttons. Each
// opening preselects Color(). OK makes the chosen colour Color() and keeps
// the sixteen custom colours as they stand in the dialog, to be offered at
// every later opening; Cancel or closing keeps both as they were. The custom
// colours start unset (white) and last as long as this object.
class ColorDialog {
public:
    static constexpr int kCustomColours = 16;

    ColorDialog();

    // Shows the dialog, centred from left to right on the owner's screen with
    // its top at a third of the height left over; true on OK.
    bool Execute(QWidget* owner);

    Colour Color() const { return color_; }
    void SetColor(Colour color) { color_ = color; }

private:
    Colour color_ = 0;
    std::array<QColor, kCustomColours> customColours_;
};

}  // namespace orbelle
