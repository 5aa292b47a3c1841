#include "BoxCornerShape.h"

#include <cstdint>

namespace orbelle {
namespace {

// In doubled coordinates a pixel's centre is 2x + 1 and every test is in
// integers, exact at any size.
constexpr std::int64_t kDoubledRadius = std::int64_t{2} * kBoxCornerRaster;  // 272

// The raster's inner corner, the curve's centre, in doubled coordinates.
struct Point {
    int x;
    int y;
};
Point InnerCorner(BoxCorner corner) {
    const bool left = corner == BoxCorner::TopLeft || corner == BoxCorner::BottomLeft;
    const bool top = corner == BoxCorner::TopLeft || corner == BoxCorner::TopRight;
    return {left ? int(kDoubledRadius) : 0, top ? int(kDoubledRadius) : 0};
}

}  // namespace

CornerPart BoxCornerShape::At(int x, int y) const {
    const Point centre = InnerCorner(corner);
    const std::int64_t u = 2 * x + 1 - centre.x;
    const std::int64_t v = 2 * y + 1 - centre.y;
    const std::int64_t distance = u * u + v * v;  // squared, doubled
    if (distance > kDoubledRadius * kDoubledRadius) return CornerPart::Outside;
    // The border's inner edge lies at 136 (N - PX) / N; both sides times N
    // keep the test in integers.
    const std::int64_t n = tilePixels;
    const std::int64_t innerRadius = kDoubledRadius * (n - borderPixels);
    return n * n * distance > innerRadius * innerRadius ? CornerPart::Border : CornerPart::Inside;
}

RgbImage DrawBoxCorner(const BoxCornerShape& shape, const CornerColours& colours) {
    RgbImage raster = RgbImage::ForOverwrite(kBoxCornerRaster, kBoxCornerRaster);
    for (int y = 0; y < raster.height; ++y) {
        std::uint8_t* pixel = raster.Row(y);
        for (int x = 0; x < raster.width; ++x, pixel += 3) {
            const CornerPart part = shape.At(x, y);
            const Colour colour = part == CornerPart::Outside ? colours.outside
                                  : part == CornerPart::Border  ? colours.border
                                                              : colours.inside;
            pixel[0] = RedOf(colour);
            pixel[1] = GreenOf(colour);
            pixel[2] = BlueOf(colour);
        }
    }
    return raster;
}

}  // namespace orbelle
