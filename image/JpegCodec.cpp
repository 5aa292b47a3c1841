#include "JpegCodec.h"

#include "JpegShim.h"
#include "OrbelleError.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace orbelle {
namespace {

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};
using MallocBuffer = std::unique_ptr<unsigned char, FreeDeleter>;

// The largest picture decoded: 16 megapixels, 48 MiB of pixels. The program
// decodes a tile window's full-size JPEG, at most 136 x 136, and tiles, at
// most 116 x 116; a header that claims far more is damaged, and taking it at
// its word would exhaust memory (libjpeg itself allows 65,500 x 65,500).
constexpr std::size_t kLargestPicture = std::size_t(1) << 24;

// Gives the decoder the image's own pixels to write into. Called from C,
// so it reports a failure by its result, never by throwing: the decoder then
// stops with its out-of-memory code.
extern "C" unsigned char* AllocateImage(void* context, unsigned width, unsigned height) noexcept {
    if (std::size_t(width) * height > kLargestPicture) return nullptr;
    try {
        RgbImage& image = *static_cast<RgbImage*>(context);
        image = RgbImage::ForOverwrite(int(width), int(height));  // the decoder writes every row
        return image.pixels.data();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The library's own words, which say what is wrong with the data.
[[noreturn]] void ThrowJpegError(const char* words) {
    throw OrbelleError(words[0] != '\0' ? words : "JPEG library error");
}

}  // namespace

Bytes EncodeJpeg(const RgbImage& image) {
    unsigned char* data = nullptr;
    std::size_t size = 0;
    char words[JPEG_SHIM_MESSAGE_SIZE];
    if (!jpeg_shim_encode_rgb(image.pixels.data(), unsigned(image.width), unsigned(image.height),
                              &data, &size, words)) {
        ThrowJpegError(words);
    }
    MallocBuffer owner(data);
    Bytes file(size);
    std::memcpy(file.data(), data, size);
    return file;
}

RgbImage DecodeJpeg(std::span<const std::uint8_t> jpeg) {
    RgbImage image;
    char words[JPEG_SHIM_MESSAGE_SIZE];
    if (!jpeg_shim_decode_rgb(jpeg.data(), jpeg.size(), AllocateImage, &image, words)) {
        ThrowJpegError(words);
    }
    return image;
}

RgbImage ReadJpegFile(const std::filesystem::path& path) {
    const Bytes file = ReadWholeFile(path);
    try {
        return DecodeJpeg(file);
    } catch (const OrbelleError& error) {
        throw OrbelleError("Cannot read picture \"" + FullPath(path) + "\". " + error.what());
    }
}

}  // namespace orbelle
