#include "Xpm.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>

namespace orbelle::win32 {

namespace {

// "#RRGGBB" as opaque 0xFFRRGGBB, "None" as transparent.
std::uint32_t ColourOf(const std::string& value) {
    if (value == "None") return 0;
    if (value.size() != 7 || value[0] != '#') throw std::invalid_argument("XPM colour " + value);
    return 0xFF000000u | std::uint32_t(std::strtoul(value.c_str() + 1, nullptr, 16));
}

}  // namespace

XpmPicture ReadXpm(const char* const* lines) {
    XpmPicture picture;
    int colours = 0;
    int chars = 0;
    if (std::sscanf(lines[0], "%d %d %d %d", &picture.width, &picture.height, &colours, &chars) !=
        4) {
        throw std::invalid_argument("XPM header");
    }
    std::map<std::string, std::uint32_t> palette;
    for (int colour = 0; colour < colours; ++colour) {
        const std::string line = lines[1 + colour];
        const std::size_t key = line.find(" c ", std::size_t(chars));
        if (key == std::string::npos) throw std::invalid_argument("XPM colour line " + line);
        palette[line.substr(0, std::size_t(chars))] = ColourOf(line.substr(key + 3));
    }
    picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const std::string row = lines[1 + colours + y];
        if (row.size() != std::size_t(picture.width * chars)) throw std::invalid_argument("XPM row");
        for (int x = 0; x < picture.width; ++x) {
            picture.pixels.push_back(palette.at(row.substr(std::size_t(x * chars), std::size_t(chars))));
        }
    }
    return picture;
}

}  // namespace orbelle::win32
