#pragma once

#include "Colour.h"
#include "Settings.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orbelle {

// The corners of an e-mail box, in the order their tiles are written.
enum class BoxCorner { TopLeft, TopRight, BottomLeft, BottomRight };
inline constexpr std::array<BoxCorner, 4> kBoxCorners{BoxCorner::TopLeft, BoxCorner::TopRight,
                                                      BoxCorner::BottomLeft, BoxCorner::BottomRight};

// How the snippet draws the box's corners.
enum class SnippetStyle {
    Hybrid,  // CSS border-radius for every client, corner images for classic Outlook only
    Images,  // corner images for every client, for webmails without border-radius
};

// What an e-mail box is made from. The settings give the colours (the page's
// background behind the box, the box's own), the corner size in CSS pixels,
// the density and the tiles' format; the rest shapes the box round them.
struct EmailBox {
    Settings settings;
    int width = 600;      // CSS pixels at most; narrower screens shrink the box
    int borderWidth = 0;  // CSS pixels of the border round the box; 0: none
    Colour borderColour = kBlack;
    std::array<bool, 4> rounded{true, true, true, true};  // by BoxCorner
    SnippetStyle style = SnippetStyle::Hybrid;

    bool IsRounded(BoxCorner corner) const { return rounded[std::size_t(corner)]; }
    bool operator==(const EmailBox&) const = default;
};

// "top-left", "top-right", "bottom-left" or "bottom-right".
const char* BoxCornerName(BoxCorner corner);

// The file names of the box's corner tiles, by BoxCorner, "" for a square
// corner, which has none: worked out once for a run and handed to all that
// writes or names a tile. Each is named for what it shows, so that the tiles
// of different boxes can share one image folder:
//   box-<N>-<box colour>[-on-<background>][-border-<width>-<colour>][-2x]-<corner>.<png|jpg>
// with N and the border width in CSS pixels and colours as six lower-case hex
// digits RRGGBB. The background is named only for JPEG tiles, whose outside
// shows it; "-2x" only at density 2. For example "box-16-336699-top-left.png".
using BoxTileNames = std::array<std::string, kBoxCorners.size()>;
BoxTileNames BoxTileNamesOf(const EmailBox& box);

// Whether the name is one of the box's tiles.
bool IsBoxTileName(const BoxTileNames& names, std::string_view name);

}  // namespace orbelle
