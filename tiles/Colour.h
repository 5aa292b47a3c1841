#pragma once

#include <cstdint>

namespace orbelle {

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr std::uint8_t RedOf(Colour colour) { return colour & 0xFF; }
constexpr std::uint8_t GreenOf(Colour colour) { return (colour >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Colour colour) { return (colour >> 16) & 0xFF; }
constexpr Colour MakeColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kBlue = 0x00FF0000;

}  // namespace orbelle
