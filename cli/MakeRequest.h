#pragma once

#include "EmailBox.h"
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
    // The snippet's box, its settings those above; and where a page that
    // shows it goes, if anywhere.
    EmailBox box;
    std::string previewPath;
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
// With --snippet the tiles are PNG unless --format says otherwise, and the
// box takes [--width PX] [--snippet-style hybrid|images] [--border PX]
// [--border-colour COLOUR] [--round LIST] [--preview FILE], each refused
// without --snippet: PX of the width from 2N, of the border 1 to N - 1; LIST
// "all" or corners by name (BoxCornerName) between commas; FILE gets ".html"
// as PAGE does, and must be neither a folder nor, by any spelling or link,
// PAGE or one of the box's tiles beside it.
// Throws UsageError.
MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments);

}  // namespace orbelle
