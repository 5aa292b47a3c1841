#pragma once

#include "EmailBox.h"
#include "MakeTiles.h"
#include "OutputFolder.h"

namespace orbelle {

// Writes the tile of each rounded corner of the e-mail box into the folder,
// under its name (BoxTileNamesOf), in the order of kBoxCorners; a square
// corner gets none. Each is its corner's raster (BoxCornerShape.h) shrunk to the
// tile size: as PNG, the box's coverage as alpha and its colours with the
// outside in the box's outermost colour; as JPEG, the outside in the page's
// background, through the same two JPEG passes as the page tiles. The first
// failure ends the set; tiles written before it stay.
void MakeBoxCorners(OutputFolder& folder, const EmailBox& box, const BoxTileNames& names,
                    const FileWritten& written = {});

}  // namespace orbelle
