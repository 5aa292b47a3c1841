#pragma once

#include "Xpm.h"

namespace orbelle::win32 {

// The picture drawn again at size x size pixels: each new pixel the mean of
// the old ones it covers, weighted by how much of each it covers, colours
// weighted by their alpha so that a transparent pixel lends none of its
// colour to an edge. A whole multiple of the old size repeats each pixel.
XpmPicture ResizedPicture(const XpmPicture& picture, int size);

}  // namespace orbelle::win32
