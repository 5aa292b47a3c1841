#include "ColorToHtml.h"

namespace orbelle {

std::string ColorToHtml(Colour colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const std::uint8_t channel : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
        text += kDigits[channel >> 4];
        text += kDigits[channel & 15];
    }
    return text;
}

}  // namespace orbelle
