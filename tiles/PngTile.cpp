#include "PngTile.h"

#include "MakeTiles.h"

namespace orbelle {

RgbImage DrawCoverage(const TileWindow& window) {
    return DrawTile(window, {.background = MakeColour(0, 0, 0), .boxColour = MakeColour(255, 255, 255)});
}

RgbaImage ColourWithCoverage(const RgbImage& coverage, Colour colour) {
    RgbaImage tile{coverage.width, coverage.height, {}};
    tile.pixels.resize(std::size_t(tile.width) * std::size_t(tile.height) * 4);
    std::uint8_t* out = tile.pixels.data();
    for (std::size_t i = 0; i < coverage.pixels.size(); i += 3, out += 4) {
        out[0] = RedOf(colour);
        out[1] = GreenOf(colour);
        out[2] = BlueOf(colour);
        out[3] = coverage.pixels[i];
    }
    return tile;
}

Bytes PngTile(const RgbImage& coverage, const ShrinkPlan& plan, Colour colour) {
    return EncodePng(ColourWithCoverage(plan.Apply(coverage), colour));
}

}  // namespace orbelle
