#include "TileFile.h"

#include "Bitmap32.h"
#include "FileIO.h"
#include "JpegCodec.h"
#include "LinearShrink.h"

namespace orbelle {
namespace {

void WriteShrunk(const std::filesystem::path& targetPath, const RgbImage& shrunk) {
    WriteWholeFile(targetPath, EncodeBitmap32(shrunk));
    WriteWholeFile(targetPath, EncodeJpeg(DecodeBitmap(ReadWholeFile(targetPath))));
}

}  // namespace

void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height) {
    WriteShrunk(targetPath, LinearShrink(DecodeJpeg(ReadWholeFile(sourcePath)), width, height));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan) {
    WriteWholeFile(path, EncodeJpeg(raster));
    WriteShrunk(path, plan.Apply(DecodeJpeg(ReadWholeFile(path))));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize) {
    SaveTile(raster, path, ShrinkPlan(raster.width, raster.height, tileSize, tileSize));
}

}  // namespace orbelle
