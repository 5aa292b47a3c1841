#pragma once

#include "Colour.h"
#include "CornerSize.h"

namespace orbelle {

// The kind of file each tile is written as.
enum class TileFormat {
    Jpeg,  // the box and the page's background in one opaque picture
    Png,   // the box's colour, with the outside transparent: for any background
};

// What a tile set and its page are made from: the window shows one and
// orbelle-make reads one from its command line, and both hand it to the same
// calls.
struct Settings {
    Colour background = kWhite;  // the web page's colour around the box
    Colour boxColour = kBlue;    // the colour of the box itself
    CornerSize size = CornerSize::Large;
    // Tile pixels to a page pixel: 2 makes tiles that stay crisp on screens
    // with two device pixels to each CSS pixel. The page is the same.
    int density = 1;
    TileFormat format = TileFormat::Jpeg;

    bool operator==(const Settings&) const = default;
};

// The width and height of every tile file of the set, in pixels.
constexpr int TilePixels(const Settings& settings) {
    return settings.size.pixels * settings.density;
}

}  // namespace orbelle
