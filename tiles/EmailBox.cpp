#include "EmailBox.h"

#include <algorithm>

namespace orbelle {
namespace {

std::string Hex(Colour colour) { return HexDigits(colour, LetterCase::Lower); }

std::string BoxCornerFileName(const EmailBox& box, BoxCorner corner) {
    const Settings& settings = box.settings;
    const bool png = settings.format == TileFormat::Png;
    std::string name = "box-" + std::to_string(settings.size.pixels) + "-" + Hex(settings.boxColour);
    if (!png) name += "-on-" + Hex(settings.background);
    if (box.borderWidth > 0) {
        name += "-border-" + std::to_string(box.borderWidth) + "-" + Hex(box.borderColour);
    }
    if (settings.density == 2) name += "-2x";
    return name + "-" + BoxCornerName(corner) + (png ? ".png" : ".jpg");
}

}  // namespace

const char* BoxCornerName(BoxCorner corner) {
    switch (corner) {
        case BoxCorner::TopLeft: return "top-left";
        case BoxCorner::TopRight: return "top-right";
        case BoxCorner::BottomLeft: return "bottom-left";
        case BoxCorner::BottomRight: return "bottom-right";
    }
    return "";
}

BoxTileNames BoxTileNamesOf(const EmailBox& box) {
    BoxTileNames names;
    for (const BoxCorner corner : kBoxCorners) {
        if (box.IsRounded(corner)) names[std::size_t(corner)] = BoxCornerFileName(box, corner);
    }
    return names;
}

bool IsBoxTileName(const BoxTileNames& names, std::string_view name) {
    return !name.empty() && std::ranges::find(names, name) != names.end();
}

}  // namespace orbelle
