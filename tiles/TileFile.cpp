#include "TileFile.h"

#include "JpegCodec.h"

namespace orbelle {

Bytes TileJpeg(const RgbImage& raster, const ShrinkPlan& plan) {
    return EncodeJpeg(plan.Apply(DecodeJpeg(EncodeJpeg(raster))));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan) {
    WriteWholeFile(path, TileJpeg(raster, plan));
}

}  // namespace orbelle
