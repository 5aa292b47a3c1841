#pragma once

#include <cstdint>
#include <vector>

namespace orbelle::win32 {

// A picture of the program's own XPM files (resources/*.xpm), which are C
// arrays of strings and so go into the program as they are.
struct XpmPicture {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB per pixel, rows top first; alpha is 0 for "None", else 255,
    // but at the edges of a picture resized (ResizedPicture.h).
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Reads the strings of an XPM array: "W H COLOURS CHARS", the colour lines
// ("ab c #RRGGBB" or "ab c None") and the rows. Throws invalid_argument on
// anything else, which is a fault of the build, not of a run.
XpmPicture ReadXpm(const char* const* lines);

}  // namespace orbelle::win32
