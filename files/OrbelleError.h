#pragma once

#include <stdexcept>
#include <string>

namespace orbelle {

// The one exception type of the program: its text is what the user sees in the
// error box, word for word.
class OrbelleError : public std::runtime_error {
public:
    explicit OrbelleError(const std::string& message) : std::runtime_error(message) {}
};

// The message as the error box shows it: a full stop is added when the last
// character sorts after "." in ASCII (letters and digits do; ")" and "."
// itself do not).
inline std::string DisplayText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

}  // namespace orbelle
