#pragma once

#include "Colour.h"

#include <string>

namespace orbelle {

// "#RRGGBB" in upper-case hexadecimal; the colour's top byte is ignored.
std::string ColorToHtml(Colour colour);

}  // namespace orbelle
