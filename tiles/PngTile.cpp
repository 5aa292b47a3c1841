#include "PngTile.h"

#include "MakeTiles.h"

namespace orbelle {

namespace {

RgbImage InColour(int width, int height, Colour colour) {
    RgbImage image = RgbImage::ForOverwrite(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
        image.pixels[i] = RedOf(colour);
        image.pixels[i + 1] = GreenOf(colour);
        image.pixels[i + 2] = BlueOf(colour);
    }
    return image;
}

}  // namespace

RgbImage DrawCoverage(const TileWindow& window) {
    return DrawTile(window, {.background = kBlack, .boxColour = kWhite});
}

RgbaImage WithAlpha(const RgbImage& colours, const RgbImage& coverage) {
    RgbaImage tile{colours.width, colours.height, {}};
    tile.pixels.resize(std::size_t(tile.width) * std::size_t(tile.height) * 4);
    std::uint8_t* out = tile.pixels.data();
    for (std::size_t i = 0; i < colours.pixels.size(); i += 3, out += 4) {
        out[0] = colours.pixels[i];
        out[1] = colours.pixels[i + 1];
        out[2] = colours.pixels[i + 2];
        out[3] = coverage.pixels[i];
    }
    return tile;
}

Bytes PngTile(const RgbImage& coverage, const ShrinkPlan& plan, Colour colour) {
    const RgbImage alpha = plan.Apply(coverage);
    return EncodePng(WithAlpha(InColour(alpha.width, alpha.height, colour), alpha));
}

}  // namespace orbelle
