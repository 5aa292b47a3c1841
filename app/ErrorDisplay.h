#pragma once

#include <string>

namespace orbelle {

// The text as the error box shows it: a full stop is added when the last
// character sorts after "." in ASCII.
std::string WithFullStop(std::string message);

// The application's one error display: a modal box with the application
// title as caption, the error icon, the message and one OK button.
void ShowErrorMessage(const std::string& message);

}  // namespace orbelle
