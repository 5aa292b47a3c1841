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

// Names the cells of a preview set, given in the order of the tile set's
// files, by their place.
void NamePreviewCells(const std::array<PictureBox*, 8>& cells);

// Describes each cell of a preview set by its file and size while it shows a
// tile, and as empty while it shows none (never loaded, or no tile could be
// made).
void DescribePreviewCells(const std::array<PictureBox*, 8>& cells, CornerSize size);

// The preview's description while the corner size shows, its tiles loaded
// or none of them.
QString PreviewDescription(CornerSize size, bool loaded);

}  // namespace orbelle
