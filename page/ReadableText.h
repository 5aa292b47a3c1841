#pragma once

#include "Colour.h"

namespace orbelle {

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (alike) to
// 21 (black and white): (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter over the darker. Text is readable from 4.5.
double ContrastRatio(Colour a, Colour b);

// Black or white, whichever contrasts more with the colour: at least 4.58,
// whatever the colour.
Colour ReadableTextOn(Colour background);

}  // namespace orbelle
