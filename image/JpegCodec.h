#pragma once

#include "FileIO.h"
#include "RgbImage.h"

#include <filesystem>
#include <span>

namespace orbelle {

// Baseline JFIF, quality 90, floating-point DCT, 4:2:0, standard tables.
// Throws the library's own words when it stops.
Bytes EncodeJpeg(const RgbImage& image);

// Full-size RGB with fancy upsampling and the floating-point inverse DCT;
// the library's warnings about damaged data are ignored.
// Throws the library's own words when it stops, such as "Not a JPEG file:
// starts with 0x3c 0x68".
RgbImage DecodeJpeg(std::span<const std::uint8_t> jpeg);

// Reads and decodes a JPEG file. Throws the file layer's errors, or
// "Cannot read picture "<full path>". <the library's words>".
RgbImage ReadJpegFile(const std::filesystem::path& path);

}  // namespace orbelle
