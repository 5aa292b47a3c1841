#pragma once

#include <cstdint>
#include <string>

namespace orbelle {

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr std::uint8_t RedOf(Colour colour) { return colour & 0xFF; }
constexpr std::uint8_t GreenOf(Colour colour) { return (colour >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Colour colour) { return (colour >> 16) & 0xFF; }
constexpr Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

enum class LetterCase { Lower, Upper };

// The colour as six hexadecimal digits, RRGGBB, with letters in the case.
inline std::string HexDigits(Colour colour, LetterCase letters) {
    const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    for (const std::uint8_t channel : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
        text += digits[channel >> 4];
        text += digits[channel & 15];
    }
    return text;
}

// The colour that six hexadecimal digits RRGGBB spell, as HexDigits writes
// them, in either letter case; the caller has checked that they are six.
inline Colour ColourOfHexDigits(const std::string& digits) {
    const unsigned long rgb = std::stoul(digits, nullptr, 16);
    return MakeColour(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kBlue = 0x00FF0000;

}  // namespace orbelle
