#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace orbelle {

// A run that failed however right the program is (a file, a picture, a
// resource): its text is what the user sees in the error box, word for word.
// Where that text names neither the file nor what went wrong ("Stream write
// error"), the error also carries a detail that does, which orbelle-make
// prints instead. Besides it, orbelle-make's command line is refused with a
// UsageError of its own, and a call against a contract (a shrink of the
// wrong size, a kernel the processor cannot run, a damaged built-in
// picture), a fault of the program and not of the run, throws the standard
// library's logic_error or invalid_argument.
class OrbelleError : public std::runtime_error {
public:
    explicit OrbelleError(const std::string& message) : std::runtime_error(message) {}
    OrbelleError(const std::string& message, std::string detail)
        : std::runtime_error(message), detail_(std::move(detail)) {}

    // "cannot write /home/me/site/corner1.jpg: No space left on device", or "".
    const std::string& Detail() const { return detail_; }

private:
    std::string detail_;
};

// The message as the error box shows it: a full stop is added when the last
// character sorts after "." in ASCII (letters and digits do; ")" and "."
// itself do not).
inline std::string DisplayText(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

// The message as a command line prints it: the detail where there is one.
inline std::string CommandLineText(const OrbelleError& error) {
    return error.Detail().empty() ? DisplayText(error.what()) : error.Detail();
}

}  // namespace orbelle
