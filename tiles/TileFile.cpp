#include "TileFile.h"

#include "Bitmap32.h"
#include "FileIO.h"
#include "JpegCodec.h"
#include "LinearShrink.h"

namespace orbelle {

void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height) {
    const RgbImage shrunk = LinearShrink(DecodeJpeg(ReadWholeFile(sourcePath)), width, height);
    WriteWholeFile(targetPath, EncodeBitmap32(shrunk));
    WriteWholeFile(targetPath, EncodeJpeg(DecodeBitmap(ReadWholeFile(targetPath))));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize) {
    WriteWholeFile(path, EncodeJpeg(raster));
    ShrinkTileFile(path, path, tileSize, tileSize);
}

}  // namespace orbelle
