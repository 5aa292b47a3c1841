#include "PngCodec.h"

#include "OrbelleError.h"

#include <png.h>

#include <string>

namespace orbelle {
namespace {

// The simplified API reports its errors in the image's message and returns
// 0; it needs no setjmp here. Frees what the library holds in every case.
class PngWrite {
public:
    explicit PngWrite(const RgbaImage& source) {
        image_.version = PNG_IMAGE_VERSION;
        image_.width = png_uint_32(source.width);
        image_.height = png_uint_32(source.height);
        image_.format = PNG_FORMAT_RGBA;
    }
    ~PngWrite() { png_image_free(&image_); }
    PngWrite(const PngWrite&) = delete;
    PngWrite& operator=(const PngWrite&) = delete;

    png_imagep get() { return &image_; }
    [[noreturn]] void Fail() const { throw OrbelleError(std::string("PNG error: ") + image_.message); }

private:
    png_image image_{};
};

}  // namespace

Bytes EncodePng(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        throw OrbelleError("PNG error: the picture's size does not match its pixels");
    }
    const png_int_32 stride = png_int_32(image.width) * 4;
    png_alloc_size_t size = 0;
    {
        // The first call, with no memory, only works out the size.
        PngWrite measure(image);
        if (!png_image_write_to_memory(measure.get(), nullptr, &size, 0, image.pixels.data(), stride,
                                       nullptr)) {
            measure.Fail();
        }
    }
    Bytes png(size);
    PngWrite write(image);
    if (!png_image_write_to_memory(write.get(), png.data(), &size, 0, image.pixels.data(), stride,
                                   nullptr)) {
        write.Fail();
    }
    png.resize(size);
    return png;
}

}  // namespace orbelle
