#pragma once

class QAbstractButton;

namespace orbelle {

// Makes Return and the keypad's Enter press the button while it has the
// keyboard focus, as Space does. Qt's own way, a default button, would draw
// the button with the default frame.
void PressOnEnter(QAbstractButton& button);

}  // namespace orbelle
