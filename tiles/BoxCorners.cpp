#include "BoxCorners.h"

#include "BoxCornerShape.h"
#include "JpegTile.h"
#include "PngCodec.h"
#include "PngTile.h"
#include "ShrinkPlan.h"

namespace orbelle {
namespace {

// The colour a PNG tile's transparent outside takes, so that the edge's
// half-covered pixels blend towards the box's own edge and not towards a
// colour the box does not show.
Colour OutermostColour(const EmailBox& box) {
    return box.borderWidth > 0 ? box.borderColour : box.settings.boxColour;
}

Bytes PngCorner(const BoxCornerShape& shape, const EmailBox& box, const ShrinkPlan& plan) {
    // White where the box covers, border included: its coverage in every channel.
    const RgbImage coverage = DrawBoxCorner(shape, {kBlack, kWhite, kWhite});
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
