#pragma once

#include "Settings.h"

#include <optional>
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
    // With an address, an e-mail fragment whose images are there is written
    // in the page's place.
    std::optional<std::string> snippetBase;
};

// A command line that cannot be followed; the text is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads [--background COLOUR] [--corner COLOUR] [--size large|small|N]
// [--density 1|2] [--format jpeg|png] [--snippet BASE_URL] PAGE, also in the
// form --option=VALUE; or --help (-h) or --version, the first of which before
// "--" wins over everything else. A COLOUR is #RRGGBB or RRGGBB; N is 4 to 116
// pixels, with the tiles at the density no larger; BASE_URL is what
// BaseUrlProblem accepts. A PAGE without an extension gets ".html", and a PAGE
// that then names an existing folder or a tile of the format is refused.
// Throws UsageError.
MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments);

}  // namespace orbelle
