#include "ScreenReaderNames.h"

#include "TileWindows.h"
#include "WindowLayout.h"

#include <QWidget>

namespace orbelle {

namespace {

// A cell by its place in the box: "Top-left corner", "Right side".
QString CellName(const TileWindow& window) {
    constexpr std::array<const char*, 3> kRows{"Top", "", "Bottom"};
    constexpr std::array<const char*, 3> kColumns{"Left", "", "Right"};
    const QString row = kRows[std::size_t(window.row)];
    const QString column = kColumns[std::size_t(window.column)];
    if (row.isEmpty()) return column + " side";
    if (column.isEmpty()) return row + " side";
    return row + "-" + column.toLower() + " corner";
}

}  // namespace

void SetScreenReaderName(QWidget& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    control.setAccessibleDescription(description);
}

void NamePreviewCells(const std::array<PictureBox*, 8>& cells) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell]->setAccessibleName(CellName(kTileWindows[cell]));
    }
}

void DescribePreviewCells(const std::array<PictureBox*, 8>& cells, CornerSize size) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        cells[cell]->setAccessibleDescription(
            cells[cell]->Picture().isNull()
                ? QString("Empty")
                : QString("%1, %2").arg(kTileWindows[cell].fileName, QString::fromStdString(TileSizeText(size))));
    }
}

QString PreviewDescription(CornerSize size, bool loaded) {
    if (!loaded) {
        return "Empty: no tiles, only a square of the corner color";
    }
    return QString("The eight %1 tiles, %2 each, round a square of the corner color")
        .arg(size == CornerSize::Large ? "Large" : "Small", QString::fromStdString(TileSizeText(size)));
}

}  // namespace orbelle
