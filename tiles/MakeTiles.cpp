#include "MakeTiles.h"

#include "FolderLock.h"
#include "PngTile.h"
#include "TileFile.h"
#include "TileShrinks.h"

namespace orbelle {

RgbImage DrawTile(const TileWindow& window, const Settings& settings) {
    // Every window lies inside the stencil's background, so every pixel is drawn.
    RgbImage raster = RgbImage::ForOverwrite(window.width, window.height);
    DrawStencil(raster, window.figure, window.offsetX, window.offsetY, settings);
    return raster;
}

void MakeTiles(const std::filesystem::path& folder, const Settings& settings,
               const FileWritten& written) {
    const FolderLock setInProgress(folder);
    const TileShrinks shrinks(TilePixels(settings));  // built once for the set
    for (const TileWindow& window : kTileWindows) {
        const std::filesystem::path path = folder / TileFileName(window, settings.format);
        if (settings.format == TileFormat::Png) {
            const RgbImage coverage = DrawCoverage(window);
            SavePngTile(coverage, path, shrinks.For(coverage), settings.corner);
        } else {
            const RgbImage raster = DrawTile(window, settings);
            SaveTile(raster, path, shrinks.For(raster));
        }
        if (written) written(path);
    }
}

}  // namespace orbelle
