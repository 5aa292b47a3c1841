#pragma once

#include "PngCodec.h"

#include <png.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace orbelle::test {

// Decodes a PNG of any kind into 8-bit RGBA with libpng's simplified reader,
// as a browser would see its pixels; throws std::runtime_error on a bad file.
inline RgbaImage ReadPng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(std::string("PNG read: ") + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    RgbaImage decoded{int(image.width), int(image.height), {}};
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw std::runtime_error("PNG read: " + message);
    }
    return decoded;
}

}  // namespace orbelle::test
