#pragma once

#include "CornerSize.h"
#include "PictureBox.h"

#include <QString>
#include <array>

class QWidget;

namespace orbelle {

// The name a screen reader speaks for the control, and the description it
// reads on request (none when empty). Neither the look nor the tab order
// changes.
void SetScreenReaderName(QWidget& control, const QString& name, const QString& description = {});

// "41 by 41 pixels": the size of one tile of the corner size.
QString TileSizeText(CornerSize size);

// Names the cells of a preview set, given in the order of the tile set's
// files, by their place, and describes each by its file and size.
void NamePreviewCells(const std::array<PictureBox*, 8>& cells, CornerSize size);

// The preview's description while the corner size shows.
QString PreviewDescription(CornerSize size);

}  // namespace orbelle
