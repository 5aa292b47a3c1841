#include "MakeTiles.h"

#include "JpegTile.h"
#include "PngTile.h"
#include "TileShrinks.h"

namespace orbelle {

RgbImage DrawTile(const TileWindow& window, const Settings& settings) {
    // Every window lies inside the stencil's background, so every pixel is drawn.
    RgbImage raster = RgbImage::ForOverwrite(window.width, window.height);
    DrawStencil(raster, window.figure, window.offsetX, window.offsetY, settings);
    return raster;
}

Bytes TileFile(const TileWindow& window, const Settings& settings, const TileShrinks& shrinks) {
    if (settings.format == TileFormat::Png) {
        const RgbImage coverage = DrawCoverage(window);
        return PngTile(coverage, shrinks.For(coverage), settings.boxColour);
    }
    const RgbImage raster = DrawTile(window, settings);
    return JpegTile(raster, shrinks.For(raster));
}

void MakeTiles(OutputFolder& folder, const Settings& settings, const FileWritten& written) {
    const TileShrinks shrinks(TilePixels(settings));  // built once for the set
    for (const TileWindow& window : kTileWindows) {
        const char* name = TileFileName(window, settings.format);
        folder.Write(name, TileFile(window, settings, shrinks));
        if (written) written(folder.PathOf(name));
    }
}

}  // namespace orbelle
