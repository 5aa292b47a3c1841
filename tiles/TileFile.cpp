#include "TileFile.h"

#include "Bitmap32.h"
#include "FileIO.h"
#include "JpegCodec.h"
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

}  // namespace

void SaveTile(const RgbImage& raster, const std::filesystem::path& path, const ShrinkPlan& plan) {
    WriteShrunkTile(path, plan.Apply(DecodeJpeg(WriteAndReadBack(path, EncodeJpeg(raster)))));
}

void WriteShrunkTile(const std::filesystem::path& path, const RgbImage& shrunk) {
    const Bytes bitmap = WriteAndReadBack(path, EncodeBitmap32(shrunk));
    WriteWholeFile(path, EncodeJpeg(DecodeBitmap(bitmap)));
}

}  // namespace orbelle
