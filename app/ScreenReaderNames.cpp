#include "ScreenReaderNames.h"

#include "MainWindow.h"
#include "Promotion.h"
#include "TileWindows.h"

#include <array>
#include <utility>

namespace orbelle {

namespace {

// The tile cells of a preview set in the order of the tile files.
constexpr std::array<const char*, 8> kCellNames{
    "Top-left corner", "Top-right corner", "Bottom-left corner", "Bottom-right corner",
    "Top side",        "Right side",       "Left side",          "Bottom side"};

QString TileSizeText(CornerSize size) { return QString("%1 by %1 pixels").arg(TileSize(size)); }

void Name(QWidget* control, const QString& name, const QString& description = {}) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

void NameCells(const std::array<PictureBox*, 8>& cells, CornerSize size) {
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        Name(cells[cell], kCellNames[cell],
             QString("%1, %2").arg(kTileWindows[cell].fileName, TileSizeText(size)));
    }
}

void DescribePreview(MainWindow& form) {
    const bool large = form.RadioButton1->isChecked();
    form.Shape9->setAccessibleDescription(
        QString("The eight %1 tiles, %2 each, round a square of the corner color")
            .arg(large ? "Large" : "Small",
                 TileSizeText(large ? CornerSize::Large : CornerSize::Small)));
}

}  // namespace

void NameForScreenReaders(MainWindow& form) {
    Name(form.Shape8, "Banner");
    Name(form.Image9, "Orbelle logo");

    Name(form.Shape1, "Background color");
    form.Shape1->DescribeFill();
    Name(form.Shape2, "Corner and side color");
    form.Shape2->DescribeFill();
    const std::array<std::pair<SpeedButton*, QString>, 2> pencils{
        {{form.SpeedButton1, "Choose the background color"},
         {form.SpeedButton2, "Choose the corner and side color"}}};
    for (const auto& [button, name] : pencils) {
        Name(button, name);
        button->setToolTip(name);
    }

    // The size buttons and "Create corners" are named by their captions.
    form.RadioButton1->setAccessibleDescription("Corner tiles of " +
                                                TileSizeText(CornerSize::Large));
    form.RadioButton2->setAccessibleDescription("Corner tiles of " +
                                                TileSizeText(CornerSize::Small));
    form.BitBtn1->setAccessibleDescription(
        "Saves a page and its eight tiles into a folder you choose");

    Name(form.Shape9, "Preview");
    DescribePreview(form);
    QObject::connect(form.RadioButton1, &QRadioButton::toggled, form.Shape9,
                     [&form] { DescribePreview(form); });
    Name(form.Bevel1, "Preview frame");
    Name(form.Shape7, "Center of the preview");
    Name(form.Shape11, "Center of the preview");
    NameCells(form.LargeCells(), CornerSize::Large);
    NameCells(form.SmallCells(), CornerSize::Small);

    for (LinkLabel* link : {form.Label11, form.Label12}) {
        Name(link, link->text(), kPromotionalAddress);
    }
}

}  // namespace orbelle
