#include "DarkModeColours.h"

#include "ColorToHtml.h"
#include "ReadableText.h"

#include <algorithm>
#include <regex>

namespace orbelle {
namespace {

// The colour's HSL lightness L in units of 1/510: its highest channel and
// its lowest added.
int TwiceLightness(Colour colour) {
    const auto [low, high] = std::minmax({RedOf(colour), GreenOf(colour), BlueOf(colour)});
    return low + high;
}

// The colour with its HSL lightness L taken to 1 - L.
Colour WithLightnessInverted(Colour colour) {
    // Inverting L moves every channel by the same amount: 255 - (max + min).
    const int shift = 255 - TwiceLightness(colour);
    const auto moved = [&](int channel) { return std::uint8_t(std::clamp(channel + shift, 0, 255)); };
    return MakeColour(moved(RedOf(colour)), moved(GreenOf(colour)), moved(BlueOf(colour)));
}

// Whether the colour's HSL lightness is above one half.
bool IsLight(Colour colour) { return TwiceLightness(colour) > 255; }

}  // namespace

Colour DarkModeBackground(Colour colour) { return IsLight(colour) ? WithLightnessInverted(colour) : colour; }

Colour DarkModeText(Colour text, Colour darkModeBackground) {
    const Colour recoloured = IsLight(text) ? text : WithLightnessInverted(text);
    return ContrastRatio(recoloured, darkModeBackground) >= 4.5 ? recoloured : ReadableTextOn(darkModeBackground);
}

std::string WithDarkModeColours(std::string_view reading) {
    // A colour and what stands before it: bgcolor=", a CSS property with its
    // value up to the colour, or anything else (left as it is).
    static const std::regex colour(R"re((bgcolor="|background-color:|border:[^;"#]*|(?:^|[;"])color:)#([0-9A-Fa-f]{6}))re");
    const std::string text(reading);
    std::string out;
    auto last = text.cbegin();
    Colour background = kWhite;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), colour); m != std::sregex_iterator(); ++m) {
        const std::string before = (*m)[1];
        const Colour original = ColourOfHexDigits((*m)[2].str());
        const bool isText = before.ends_with("color:") && !before.ends_with("background-color:");
        out.append(last, (*m)[0].first).append(before);
        const Colour recoloured = isText ? DarkModeText(original, background) : DarkModeBackground(original);
        if (!isText && !before.starts_with("border:")) background = recoloured;
        out += ColorToHtml(recoloured);
        last = (*m)[0].second;
    }
    return out.append(last, text.cend());
}

}  // namespace orbelle
