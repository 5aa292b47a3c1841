// Any bytes as a picture that the tile's steps decode and shrink: they either
// give a 41 x 41 tile or fail with the JPEG library's own words, and nothing
// else.
#include "JpegCodec.h"
#include "OrbelleError.h"
#include "LinearShrink.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orbelle::Bytes tile;
    try {
        const orbelle::RgbImage source = orbelle::DecodeJpeg({data, size});
        tile = orbelle::EncodeJpeg(orbelle::LinearShrink(source, 41, 41));
    } catch (const orbelle::OrbelleError& error) {
        // Words, not an empty text or a bare code.
        const std::string_view words = error.what();
        if (words.empty() || words.starts_with("JPEG error #")) std::abort();
        return 0;
    }
    const orbelle::RgbImage decoded = orbelle::DecodeJpeg(tile);
    if (decoded.width != 41 || decoded.height != 41) std::abort();
    return 0;
}
