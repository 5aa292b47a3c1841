#pragma once

#include "DefaultInitAllocator.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orbelle {

// 8-bit red, green and blue per pixel, rows top first, no padding.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>> pixels;

    RgbImage() = default;
    // All black.
    RgbImage(int w, int h) : width(w), height(h), pixels(Channels(w, h), 0) {}

    // For a picture whose every pixel is written right after: its pixels
    // start undefined rather than cleared.
    static RgbImage ForOverwrite(int w, int h) {
        RgbImage image;
        image.width = w;
        image.height = h;
        image.pixels.resize(Channels(w, h));
        return image;
    }

    std::uint8_t* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width) * 3; }
    const std::uint8_t* Row(int y) const {
        return pixels.data() + std::size_t(y) * std::size_t(width) * 3;
    }
    const std::uint8_t* Pixel(int x, int y) const { return Row(y) + std::size_t(x) * 3; }

    bool operator==(const RgbImage&) const = default;

private:
    static std::size_t Channels(int w, int h) { return std::size_t(w) * std::size_t(h) * 3; }
};

}  // namespace orbelle
