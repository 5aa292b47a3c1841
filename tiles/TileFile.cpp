#include "TileFile.h"

#include "Bitmap32.h"
#include "FileIO.h"
#include "JpegCodec.h"
#include "LinearShrink.h"
#include "OrbelleError.h"

namespace orbelle {
namespace {

// Writes the file, then reads it back for the next step. Two copies of the
// program share their working folder, and between the steps the other copy
// may write the same tile: the steps go on only from what this one wrote,
// never from the other's picture, which may not even be of this tile's size.
Bytes WriteAndReadBack(const std::filesystem::path& path, const Bytes& bytes) {
    WriteWholeFile(path, bytes);
    Bytes back = ReadWholeFile(path);
    if (back != bytes) {
        throw OrbelleError("File \"" + FullPath(path) +
                           "\" was changed by another program while the tile was made");
    }
    return back;
}

void WriteShrunk(const std::filesystem::path& targetPath, const RgbImage& shrunk) {
    const Bytes bitmap = WriteAndReadBack(targetPath, EncodeBitmap32(shrunk));
    WriteWholeFile(targetPath, EncodeJpeg(DecodeBitmap(bitmap)));
}

}  // namespace

void ShrinkTileFile(const std::filesystem::path& sourcePath,
                    const std::filesystem::path& targetPath, int width, int height) {
    WriteShrunk(targetPath, LinearShrink(DecodeJpeg(ReadWholeFile(sourcePath)), width, height));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan) {
    WriteShrunk(path, plan.Apply(DecodeJpeg(WriteAndReadBack(path, EncodeJpeg(raster)))));
}

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, int tileSize) {
    SaveTile(raster, path, ShrinkPlan(raster.width, raster.height, tileSize, tileSize));
}

}  // namespace orbelle
