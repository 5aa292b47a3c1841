#include "MakeTiles.h"

#include "TileFile.h"

namespace orbelle {

RgbImage DrawTile(const TileWindow& window, const Settings& settings) {
    RgbImage raster(window.width, window.height);
    DrawStencil(raster, window.figure, window.offsetX, window.offsetY, settings);
    return raster;
}

void MakeTiles(const std::filesystem::path& folder, const Settings& settings,
               const FileWritten& written) {
    for (const TileWindow& window : kTileWindows) {
        const std::filesystem::path path = folder / window.fileName;
        SaveTile(DrawTile(window, settings), path, TilePixels(settings));
        if (written) written(path);
    }
}

}  // namespace orbelle
