#include "BoxCorners.h"

#include "BoxCornerShape.h"
#include "PngCodec.h"
#include "ShrinkPlan.h"
#include "JpegTile.h"

namespace orbelle {
namespace {

// The colours, shrunk, with the coverage's first channel as alpha.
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

// The colour a PNG tile's transparent outside takes, so that the edge's
// half-covered pixels blend towards the box's own edge and not towards a
// colour the box does not show.
Colour OutermostColour(const EmailBox& box) {
    return box.borderWidth > 0 ? box.borderColour : box.settings.boxColour;
}

Bytes PngCorner(const BoxCornerShape& shape, const EmailBox& box, const ShrinkPlan& plan) {
    constexpr Colour kClear = MakeColour(0, 0, 0), kSolid = MakeColour(255, 255, 255);
    const RgbImage coverage = DrawBoxCorner(shape, {kClear, kSolid, kSolid});
    const RgbImage colours =
        DrawBoxCorner(shape, {OutermostColour(box), box.borderColour, box.settings.boxColour});
    return EncodePng(WithAlpha(plan.Apply(colours), plan.Apply(coverage)));
}

Bytes JpegCorner(const BoxCornerShape& shape, const EmailBox& box, const ShrinkPlan& plan) {
    const Settings& settings = box.settings;
    return JpegTile(DrawBoxCorner(shape, {settings.background, box.borderColour, settings.boxColour}), plan);
}

}  // namespace

void MakeBoxCorners(OutputFolder& folder, const EmailBox& box, const BoxTileNames& names,
                    const FileWritten& written) {
    const Settings& settings = box.settings;
    const int tilePixels = TilePixels(settings);
    const ShrinkPlan plan(kBoxCornerRaster, kBoxCornerRaster, tilePixels, tilePixels);
    for (const BoxCorner corner : kBoxCorners) {
        const std::string& name = names[std::size_t(corner)];
        if (name.empty()) continue;  // a square corner
        const BoxCornerShape shape{corner, tilePixels, box.borderWidth * settings.density};
        folder.Write(name, settings.format == TileFormat::Png ? PngCorner(shape, box, plan)
                                                              : JpegCorner(shape, box, plan));
        if (written) written(folder.PathOf(name));
    }
}

}  // namespace orbelle
