#pragma once

#include <string>

class QWidget;

namespace orbelle {

// The window the error box belongs to from now on: the box is its dialog,
// over it and with its icon, also while it is not shown yet (an error while
// it is built). Without one, or once it is gone, the active window.
void SetErrorDisplayOwner(QWidget* window);

// The application's one error display: a modal box with the application
// title as caption, the error icon, the message (with a full stop added when
// its last character sorts after ".") and one OK button.
void ShowErrorMessage(const std::string& message);

}  // namespace orbelle
