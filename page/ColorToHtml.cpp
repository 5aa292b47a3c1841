#include "ColorToHtml.h"

namespace orbelle {

std::string ColorToHtml(Colour colour) {
    return std::string(1, '#').append(HexDigits(colour, LetterCase::Upper));
}

}  // namespace orbelle
