#include "PngCodec.h"

#include "OrbelleError.h"

#ifndef _WIN32
#include <dlfcn.h>
#endif
#include <png.h>

#include <string>

namespace orbelle {
namespace {

// libpng is opened when the first PNG is written, not at every start: loading
// it and zlib would cost each JPEG run about 1 % more instructions, all in the
// dynamic loader. Only the two calls used are looked up. On Windows the
// program links it statically, and there is nothing to load.
struct PngCalls {
    decltype(&png_image_write_to_memory) writeToMemory = nullptr;
    decltype(&png_image_free) free = nullptr;
};

#ifdef _WIN32
const PngCalls& Png() {
    static const PngCalls calls{&png_image_write_to_memory, &png_image_free};
    return calls;
}
#else
#define ORBELLE_TEXT(x) #x
#define ORBELLE_NUMBER_TEXT(x) ORBELLE_TEXT(x)
// The library of the header compiled against, by its run-time name.
constexpr const char* kPngLibrary =
    "libpng" ORBELLE_NUMBER_TEXT(PNG_LIBPNG_VER_DLLNUM) ".so." ORBELLE_NUMBER_TEXT(PNG_LIBPNG_VER_SONUM);

const PngCalls& Png() {
    static const PngCalls calls = [] {
        PngCalls found;
        if (void* library = dlopen(kPngLibrary, RTLD_NOW | RTLD_LOCAL)) {
            found.writeToMemory = reinterpret_cast<decltype(found.writeToMemory)>(
                dlsym(library, "png_image_write_to_memory"));
            found.free = reinterpret_cast<decltype(found.free)>(dlsym(library, "png_image_free"));
        }
        return found;
    }();
    if (calls.writeToMemory == nullptr || calls.free == nullptr) {
        throw OrbelleError(std::string("PNG error: cannot load ") + kPngLibrary);
    }
    return calls;
}
#endif

// The simplified API reports its errors in the image's message and returns
// 0; it needs no setjmp here. Frees what the library holds in every case.
class PngWrite {
public:
    PngWrite(const RgbaImage& source, const PngCalls& calls) : calls_(calls) {
        image_.version = PNG_IMAGE_VERSION;
        image_.width = png_uint_32(source.width);
        image_.height = png_uint_32(source.height);
        image_.format = PNG_FORMAT_RGBA;
    }
    ~PngWrite() { calls_.free(&image_); }
    PngWrite(const PngWrite&) = delete;
    PngWrite& operator=(const PngWrite&) = delete;

    png_imagep get() { return &image_; }
    [[noreturn]] void Fail() const { throw OrbelleError(std::string("PNG error: ") + image_.message); }

private:
    const PngCalls& calls_;
    png_image image_{};
};

}  // namespace

Bytes EncodePng(const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        throw OrbelleError("PNG error: the picture's size does not match its pixels");
    }
    const PngCalls& calls = Png();
    const png_int_32 stride = png_int_32(image.width) * 4;
    PngWrite write(image, calls);
    // Written once into room for the largest PNG the picture can make, rather
    // than measured first: a second pass would compress every tile twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(*write.get());
    Bytes png(size);
    if (!calls.writeToMemory(write.get(), png.data(), &size, 0, image.pixels.data(), stride, nullptr)) {
        write.Fail();
    }
    png.resize(size);
    return png;
}

}  // namespace orbelle
