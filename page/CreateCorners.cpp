#include "CreateCorners.h"

#include "FolderPath.h"
#include "MakeTiles.h"
#include "TileFile.h"
#include "TileShrinks.h"

namespace orbelle {

void CreateCorners(const std::string& pagePath, const PageSettings& page,
                   const std::function<void(const std::string& path)>& written) {
    const auto report = [&](const std::string& path) {
        if (written) written(path);
    };
    const TileShrinks shrinks(TileSize(page.size));
    MakeTiles(FolderPathOf(pagePath), {page.background, page.corner},
              [&](const RgbImage& raster, const std::string& path) {
                  SaveTile(raster, path, shrinks.For(raster));
                  report(path);
              });
    WritePage(pagePath, page);
    report(pagePath);
}

}  // namespace orbelle
