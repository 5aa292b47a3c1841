#include "ScreenReaderNames.h"

#include "TileWindows.h"

#include <QWidget>

namespace orbelle {

namespace {

// The tile cells of a preview set in the order of the tile files.
constexpr std::array<const char*, 8> kCellNames{
    "Top-left corner", "Top-right corner", "Bottom-left corner", "Bottom-right corner",
    "Top side",        "Right side",       "Left side",          "Bottom side"};

}  // namespace

void SetScreenReaderName(QWidget& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

QString TileSizeText(CornerSize size) { return QString("%1 by %1 pixels").arg(TileSize(size)); }

void NamePreviewCells(const std::array<PictureBox*, 8>& cells, CornerSize size) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        SetScreenReaderName(*cells[cell], kCellNames[cell],
                            QString("%1, %2").arg(kTileWindows[cell].fileName, TileSizeText(size)));
    }
}

QString PreviewDescription(CornerSize size) {
    return QString("The eight %1 tiles, %2 each, round a square of the corner color")
        .arg(size == CornerSize::Large ? "Large" : "Small", TileSizeText(size));
}

}  // namespace orbelle
