#pragma once

namespace orbelle {

// The width and height of a tile in page pixels; its file has that many
// times the density (TilePixels, Settings.h). Large and Small are the two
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

}  // namespace orbelle
