#pragma once

#include <string>

namespace orbelle {

// The application's one error display: a modal box with the application
// title as caption, the error icon, the message (with a full stop added when
// its last character sorts after ".") and one OK button.
void ShowErrorMessage(const std::string& message);

}  // namespace orbelle
