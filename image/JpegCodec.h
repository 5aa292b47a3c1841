#pragma once

#include "FileIO.h"
#include "RgbImage.h"

#include <span>

namespace orbelle {

// Baseline JFIF, quality 90, floating-point DCT, 4:2:0, standard tables.
// Throws "JPEG error #<code>" when the library stops.
Bytes EncodeJpeg(const RgbImage& image);

// Full-size RGB with fancy upsampling and the floating-point inverse DCT;
// the library's warnings about damaged data are ignored.
// Throws "JPEG error #<code>" when the library stops.
RgbImage DecodeJpeg(std::span<const std::uint8_t> jpeg);

}  // namespace orbelle
