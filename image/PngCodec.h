#pragma once

#include "FileIO.h"

#include <cstdint>
#include <vector>

namespace orbelle {

// 8-bit red, green, blue and alpha per pixel (alpha not premultiplied), rows
// top first, no padding.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool operator==(const RgbaImage&) const = default;
};

// An 8-bit RGBA PNG of the picture, through libpng's simplified writer.
// Throws "PNG error: <libpng's message>" when the library refuses it.
Bytes EncodePng(const RgbaImage& image);

}  // namespace orbelle
