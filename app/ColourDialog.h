#pragma once

#include "Colour.h"

#include <QColor>
#include <array>

class QWidget;

namespace orbelle {

// The colour dialog of the window, shared by both colour buttons. Each
// opening preselects CurrentColour(). OK makes the chosen colour
// CurrentColour() and keeps the sixteen custom colours as they stand in the
// dialog, to be offered at every later opening; Cancel or closing keeps both
// as they were. The custom colours start unset (white) and last as long as
// this object.
class ColourDialog {
public:
    static constexpr int kCustomColours = 16;

    ColourDialog();

    // Shows the dialog, centred from left to right on the owner's screen with
    // its top at a third of the height left over; true on OK.
    bool Execute(QWidget* owner);

    Colour CurrentColour() const { return colour_; }
    void SetCurrentColour(Colour colour) { colour_ = colour; }

private:
    Colour colour_ = 0;
    std::array<QColor, kCustomColours> customColours_;
};

}  // namespace orbelle
