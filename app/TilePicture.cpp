#include "TilePicture.h"

#include <QImage>
#include <cstring>

namespace orbelle {

namespace {

QImage ToQImage(const RgbImage& picture) {
    QImage image(picture.width, picture.height, QImage::Format_RGB888);
    // QImage pads its rows to four bytes; RgbImage does not.
    const auto rowBytes = std::size_t(picture.width) * 3;
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y), picture.Row(y), rowBytes);
    }
    return image;
}

}  // namespace

QPixmap TilePicture(const RgbImage& tile) { return QPixmap::fromImage(ToQImage(tile)); }

}  // namespace orbelle
