#pragma once

#include "FileIO.h"
#include "RgbImage.h"

#include <span>

namespace orbelle {

// An uncompressed 32-bit Windows bitmap: 54-byte header, no colour table,
// rows bottom first, each pixel blue, green, red, 255.
Bytes EncodeBitmap32(const RgbImage& image);

// Reads an uncompressed bitmap of 24 or 32 bits per pixel, bottom-up or
// top-down; the fourth byte of a 32-bit pixel is ignored.
// Throws "Bitmap image is not valid" for anything else.
RgbImage DecodeBitmap(std::span<const std::uint8_t> file);

}  // namespace orbelle
