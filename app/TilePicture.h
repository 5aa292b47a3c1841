#pragma once

#include <QPixmap>
#include <filesystem>

namespace orbelle {

// Reads a tile file with the program's own JPEG reader, the one the shrink
// step uses (floating-point DCT, fancy upsampling), so that the preview shows
// exactly the pixels that reader gets and not those of Qt's image plugin.
// Throws the file layer's and the reader's errors.
QPixmap ReadTilePicture(const std::filesystem::path& path);

}  // namespace orbelle
