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

}  // namespace orbelle
