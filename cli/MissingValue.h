#pragma once

#include <string>

namespace orbelle {

// What to say of an option given last with no value. A colour typed as #RGB
// without quotes reaches the program as nothing: the shell takes "#" and the
// rest of the line for a comment, so a colour option's text says so.
std::string MissingValueProblem(const std::string& option, bool takesAColour);

}  // namespace orbelle
