#include "TileFileSupport.h"

#include "FileIO.h"
#include "JpegCodec.h"
#include "LinearShrink.h"
#include "ShrinkPlan.h"
#include "TileFile.h"

namespace orbelle::test {

void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height) {
    WriteShrunkTile(targetPath, LinearShrink(DecodeJpeg(ReadWholeFile(sourcePath)), width, height));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize) {
    orbelle::SaveTile(raster, path, ShrinkPlan(raster.width, raster.height, tileSize, tileSize));
}

}  // namespace orbelle::test
