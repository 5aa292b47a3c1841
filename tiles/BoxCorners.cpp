#include "BoxCorners.h"

#include "BoxCornerShape.h"
#include "FileIO.h"
#include "PngCodec.h"
#include "ShrinkPlan.h"
#include "TileFile.h"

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
    return box.borderWidth > 0 ? box.borderColour : box.settings.corner;
}

void SavePngCorner(const BoxCornerShape& shape, const EmailBox& box, const ShrinkPlan& plan,
                   const std::filesystem::path& path) {
    constexpr Colour kClear = MakeColour(0, 0, 0), kSolid = MakeColour(255, 255, 255);
    const RgbImage coverage = DrawBoxCorner(shape, {kClear, kSolid, kSolid});
    const RgbImage colours =
        DrawBoxCorner(shape, {OutermostColour(box), box.borderColour, box.settings.corner});
    WriteWholeFile(path, EncodePng(WithAlpha(plan.Apply(colours), plan.Apply(coverage))));
}

}  // namespace

void MakeBoxCorners(const std::filesystem::path& folder, const EmailBox& box,
                    const FileWritten& written) {
    const Settings& settings = box.settings;
    const int tilePixels = TilePixels(settings);
    const ShrinkPlan plan(kBoxCornerRaster, kBoxCornerRaster, tilePixels, tilePixels);
    for (const BoxCorner corner : kBoxCorners) {
        if (!box.IsRounded(corner)) continue;
        const BoxCornerShape shape{corner, tilePixels, box.borderWidth * settings.density};
        const std::filesystem::path path = folder / BoxCornerFileName(box, corner);
        if (settings.format == TileFormat::Png) {
            SavePngCorner(shape, box, plan, path);
        } else {
            SaveTile(DrawBoxCorner(shape, {settings.background, box.borderColour, settings.corner}), path,
                     plan);
        }
        if (written) written(path);
    }
}

}  // namespace orbelle
