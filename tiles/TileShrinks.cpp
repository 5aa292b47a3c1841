#include "TileShrinks.h"

#include "TileWindows.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace orbelle {
namespace {

bool From(const ShrinkPlan& plan, int width, int height) {
    return plan.sourceWidth() == width && plan.sourceHeight() == height;
}

}  // namespace

// The windows share their widths and most of their heights, so each tap
// list is built once, and each plan makes its kernel's tables from it.
TileShrinks::TileShrinks(int tileSize) {
    std::map<int, TapLists> bySourceSize;
    const auto lists = [&](int sourceSize) -> const TapLists& {
        return bySourceSize.try_emplace(sourceSize, sourceSize, tileSize).first->second;
    };
    for (const TileWindow& window : kTileWindows) {
        const auto same = [&](const ShrinkPlan& plan) {
            return From(plan, window.width, window.height);
        };
        if (std::none_of(plans_.begin(), plans_.end(), same)) {
            plans_.emplace_back(lists(window.width), lists(window.height));
        }
    }
}

const ShrinkPlan& TileShrinks::For(const RgbImage& raster) const {
    const auto same = [&](const ShrinkPlan& plan) {
        return From(plan, raster.width, raster.height);
    };
    const auto plan = std::find_if(plans_.begin(), plans_.end(), same);
    if (plan == plans_.end()) throw std::invalid_argument("no tile window is of the raster's size");
    return *plan;
}

}  // namespace orbelle
