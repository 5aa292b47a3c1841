#pragma once

#include "RgbImage.h"
#include "ShrinkPlan.h"

#include <vector>

namespace orbelle {

// The shrinks of one tile set, built once for the set: a plan from each
// window size (136 x 136, and 136 x 116 for side3) to the tile size.
class TileShrinks {
public:
    explicit TileShrinks(int tileSize);

    // The plan for a raster of one of the windows' sizes
    // (std::invalid_argument for any other size).
    const ShrinkPlan& For(const RgbImage& raster) const;

private:
    std::vector<ShrinkPlan> plans_;
};

}  // namespace orbelle
