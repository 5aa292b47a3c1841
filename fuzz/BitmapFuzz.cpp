// Any bytes as a bitmap file: a picture whose pixels all came from the file,
// or "Bitmap image is not valid".
#include "Bitmap32.h"
#include "OrbelleError.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const orbelle::RgbImage image = orbelle::DecodeBitmap({data, size});
        if (image.width <= 0 || image.height <= 0) std::abort();
        // At least three bytes of the file for every pixel.
        if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 3 ||
            image.pixels.size() > size) {
            std::abort();
        }
    } catch (const orbelle::OrbelleError& error) {
        if (std::string(error.what()) != "Bitmap image is not valid") std::abort();
    }
    return 0;
}
