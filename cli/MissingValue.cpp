#include "MissingValue.h"

namespace orbelle {

std::string MissingValueProblem(const std::string& option, bool takesAColour) {
    std::string problem = option + " needs a value";
    if (!takesAColour) return problem;
    return problem + "; a colour that starts with # must be quoted, as in " + option +
           " '#FFFFFF', or the shell drops it and the rest of the line as a comment";
}

}  // namespace orbelle
