// Writes, as binary PPM pictures on standard output, what the codec floor
// program codes for one tile set at the default colours: per tile the
// full-size raster and the tile-size picture that its tile file encodes.
#include "JpegCodec.h"
#include "LinearShrink.h"
#include "MakeTiles.h"

#include <cstdio>
#include <cstring>

namespace {

bool WritePicture(const orbelle::RgbImage& image) {
    return std::printf("P6\n%d %d\n255\n", image.width, image.height) > 0 &&
           std::fwrite(image.pixels.data(), 1, image.pixels.size(), stdout) ==
               image.pixels.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "large") != 0 && std::strcmp(argv[1], "small") != 0)) {
        std::fputs("Usage: orbelle_floor_pictures large|small\n", stderr);
        return 2;
    }
    const int tileSize =
        (argv[1][0] == 'l' ? orbelle::CornerSize::Large : orbelle::CornerSize::Small).pixels;
    for (const orbelle::TileWindow& window : orbelle::kTileWindows) {
        const orbelle::RgbImage raster = orbelle::DrawTile(window, {orbelle::kWhite, orbelle::kBlue});
        const orbelle::RgbImage tile =
            orbelle::LinearShrink(orbelle::DecodeJpeg(orbelle::EncodeJpeg(raster)), tileSize, tileSize);
        if (!WritePicture(raster) || !WritePicture(tile)) return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
