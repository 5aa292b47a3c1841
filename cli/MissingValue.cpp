#include "MissingValue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orbelle {
namespace {

constexpr std::array<std::string_view, 4> kColourOptions{"--background", "--corner", "--border-colour",
                                                          "--border-color"};

}  // namespace

std::string MissingValueProblem(const std::string& option) {
    std::string problem = option + " needs a value";
    if (std::find(kColourOptions.begin(), kColourOptions.end(), option) == kColourOptions.end()) {
        return problem;
    }
    return problem + "; a colour that starts with # must be quoted, as in " + option +
           " '#FFFFFF', or the shell drops it and the rest of the line as a comment";
}

}  // namespace orbelle
