#include "JpegCodec.h"

#include "JpegShim.h"
#include "OrbelleError.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace orbelle {
namespace {

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

[[noreturn]] void ThrowJpegError(int code) {
    throw OrbelleError("JPEG error #" + std::to_string(code));
}

}  // namespace

Bytes EncodeJpeg(const RgbImage& image) {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    int code = 0;
    if (!jpeg_shim_encode_rgb(image.pixels.data(), unsigned(image.width), unsigned(image.height),
                              &data, &size, &code)) {
        ThrowJpegError(code);
    }
    MallocBuffer owner(data);
    return Bytes(data, data + size);
}

RgbImage DecodeJpeg(std::span<const std::uint8_t> jpeg) {
    unsigned char* data = nullptr;
    unsigned width = 0;
    unsigned height = 0;
    int code = 0;
    if (!jpeg_shim_decode_rgb(jpeg.data(), jpeg.size(), &data, &width, &height, &code)) {
        ThrowJpegError(code);
    }
    MallocBuffer owner(data);
    RgbImage image{int(width), int(height)};
    std::copy(data, data + image.pixels.size(), image.pixels.begin());
    return image;
}

}  // namespace orbelle
