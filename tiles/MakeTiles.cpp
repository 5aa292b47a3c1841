#include "MakeTiles.h"

#include "TileFile.h"

namespace orbelle {

RgbImage DrawTile(const TileWindow& window, const TileColours& colours) {
    // Every window lies inside the stencil's background, so every pixel is drawn.
    RgbImage raster = RgbImage::ForOverwrite(window.width, window.height);
    DrawStencil(raster, window.figure, window.offsetX, window.offsetY, colours);
    return raster;
}

void MakeTiles(const std::string& folderPath, const TileColours& colours,
               const TileWriter& saveTile) {
    for (const TileWindow& window : kTileWindows) {
        saveTile(DrawTile(window, colours), folderPath + window.fileName);
    }
}

void MakeTiles(const std::string& folderPath, const TileColours& colours, CornerSize size) {
    MakeTiles(folderPath, colours, [size](const RgbImage& raster, const std::string& path) {
        SaveTile(raster, path, TileSize(size));
    });
}

}  // namespace orbelle
