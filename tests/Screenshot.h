#pragma once

// A browser's screenshot as 8-bit RGB, for the render checks.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(std::size_t(y) * width + x) * 3]; }
};

inline bool ReadScreenshot(const char* path, Screenshot& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        png_image_free(&image);
        return false;
    }
    return true;
}

// A screenshot of one colour, "#RRGGBB", as large as another.
inline Screenshot FlatScreenshot(const char* colour, int width, int height) {
    const unsigned long rgb = std::strtoul(colour + 1, nullptr, 16);
    Screenshot flat{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        flat.rgb.insert(flat.rgb.end(), {(unsigned char)(rgb >> 16), (unsigned char)(rgb >> 8), (unsigned char)rgb});
    }
    return flat;
}
