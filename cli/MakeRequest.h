#pragma once

#include "EmailBox.h"
#include "MakeOption.h"
#include "Settings.h"

#include <optional>
#include <span>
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

// Reads the options of MakeOptions() and one PAGE, each option also in the
// form --option=VALUE; a question (ProgramQuestion) before "--" wins over
// everything else. A PAGE without an extension gets ".html", and a PAGE
// that then names an existing folder or a tile of the format is refused.
// With --snippet the tiles are PNG unless --format says otherwise, and the
// box's options are refused without --snippet: the width from 2N, the border
// 1 to N - 1; the preview gets ".html" as PAGE does, and must be neither a
// folder nor, by any spelling or link, PAGE or one of the box's tiles beside
// it. Throws UsageError.
MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments);

// Every option orbelle-make takes, as --help lists them.
std::span<const MakeOption> MakeOptions();

}  // namespace orbelle
