#pragma once

#include "Colour.h"

#include <string>
#include <string_view>

namespace orbelle {

// How the dark modes that rewrite a message's colours (classic Outlook for
// Windows, Outlook.com, Gmail's apps) treat the box, as far as their
// publicised behaviour goes: a light background is turned dark and dark text
// light, each by inverting its lightness (HSL) and keeping its hue and
// saturation; dark backgrounds and light text stay; and text that would not
// read on its new background (a contrast under 4.5) becomes black or white,
// as these clients fix the contrast. Pictures are left as they are, so a
// tile keeps its colours beside a recoloured cell. Each client's own formula
// differs and is not published; this one shows the kind of change, not a
// client's exact colours.
Colour DarkModeBackground(Colour colour);
Colour DarkModeText(Colour text, Colour darkModeBackground);

// The reading with every colour as such a dark mode rewrites it: bgcolor
// attributes and CSS background-color and border colours as backgrounds,
// CSS color as text on the last background before it (the fragment's text
// stands in its content cell or element); <img> elements untouched.
std::string WithDarkModeColours(std::string_view reading);

}  // namespace orbelle
