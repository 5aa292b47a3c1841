#pragma once

#include "Settings.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace orbelle {

// What one run of orbelle-make is asked to do.
struct MakeRequest {
    bool help = false;     // print the usage text and do nothing else
    bool version = false;  // print the version and licence and do nothing else
    std::string pagePath;
    Settings settings;
};

// A command line that cannot be followed; the text is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads [--background COLOUR] [--corner COLOUR] [--size large|small]
// [--density 1|2] PAGE, also in the form --option=VALUE; or --help (-h) or
// --version, the first of which before "--" wins over everything else. A
// COLOUR is #RRGGBB or RRGGBB; a PAGE without an extension gets ".html", and
// a PAGE that then names an existing folder is refused. Throws UsageError.
MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments);

}  // namespace orbelle
