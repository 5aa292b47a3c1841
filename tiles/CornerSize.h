#pragma once

namespace orbelle {

enum class CornerSize { Large, Small };

// The width and height of every tile file, in pixels.
constexpr int TileSize(CornerSize size) { return size == CornerSize::Large ? 41 : 25; }

}  // namespace orbelle
