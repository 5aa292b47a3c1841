#pragma once

namespace orbelle {

// The width and height of a tile in page pixels. Large and Small are the two
// sizes the window offers, with built-in pages of their own; orbelle-make
// takes any size from kMinCornerPixels to kMaxCornerPixels.
struct CornerSize {
    int pixels;

    static const CornerSize Large, Small;

    bool operator==(const CornerSize&) const = default;
};

inline constexpr CornerSize CornerSize::Large{41}, CornerSize::Small{25};

// Below 4 pixels the curve is gone. The shrink only makes pictures smaller,
// and side3's window is 116 rows high.
inline constexpr int kMinCornerPixels = 4;
inline constexpr int kMaxCornerPixels = 116;

// The width and height of every tile file at density 1, in pixels.
constexpr int TileSize(CornerSize size) { return size.pixels; }

}  // namespace orbelle
