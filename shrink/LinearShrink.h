#pragma once

#include "RgbImage.h"

namespace orbelle {

// Resizes with a linear (triangle) filter in exact integer arithmetic: every
// destination channel is the sum of row weight x column weight x source
// channel over both tap lists, divided by 65,536 (truncating).
//
// Alpha is left out: the source is opaque, and with every tap list summing to
// 256 an opaque pixel stays opaque, so it could only ever come out as 255.
//
// This builds a plan for the two sizes each time; a caller that shrinks many
// pictures of one size holds a ShrinkPlan instead.
RgbImage LinearShrink(const RgbImage& source, int width, int height);

}  // namespace orbelle
