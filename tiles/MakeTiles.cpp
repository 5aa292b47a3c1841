#include "MakeTiles.h"

#include "TileFile.h"
#include "TileShrinks.h"

namespace orbelle {

RgbImage DrawTile(const TileWindow& window, const TileColours& colours) {
    RgbImage raster(window.width, window.height);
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
    const TileShrinks shrinks(TileSize(size));
    MakeTiles(folderPath, colours, [&shrinks](const RgbImage& raster, const std::string& path) {
        SaveTile(raster, path, shrinks.For(raster));
    });
}

}  // namespace orbelle
