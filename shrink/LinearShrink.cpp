#include "LinearShrink.h"

#include "ShrinkPlan.h"

namespace orbelle {

RgbImage LinearShrink(const RgbImage& source, int width, int height) {
    return ShrinkPlan(source.width, source.height, width, height).Apply(source);
}

}  // namespace orbelle
