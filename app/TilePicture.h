#pragma once

#include "RgbImage.h"

#include <QPixmap>

namespace orbelle {

// A tile as read by the program's own JPEG reader, the one the shrink step
// uses (floating-point DCT, fancy upsampling), so that the preview shows
// exactly the pixels that reader gets and not those of Qt's image plugin.
QPixmap TilePicture(const RgbImage& tile);

}  // namespace orbelle
