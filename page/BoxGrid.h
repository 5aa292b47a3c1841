#pragma once

#include "EmailBox.h"

#include <vector>

namespace orbelle {

// The e-mail box as a table of plain cells, for readers that draw no CSS
// corners: a band of tracks on each side (the border, in its colour, then
// the rest of the inset in the box's colour) round one middle
// column and one content row. A rounded corner is one image over its band's
// tracks; a square one is its tracks' cells, coloured as their tracks say.
enum class Track { Border, Inner, Middle };

struct GridTrack {
    Track kind;
    int pixels;  // CSS pixels; for Middle, the fixed width of a box PX wide
};

// How far the content sits from the box's outer edge: N on a side that one
// of its corners rounds, else just the border.
struct BoxInsets {
    int top, right, bottom, left;
};
BoxInsets InsetsOf(const EmailBox& box);

// Left to right, and top to bottom. The middle column is what the insets
// leave of box.width; the middle row is the content's, of no set height.
std::vector<GridTrack> ColumnsOf(const EmailBox& box);
std::vector<GridTrack> RowsOf(const EmailBox& box);

// The tracks of the band before (top, left) or after (bottom, right) the
// middle one.
int TracksBefore(const std::vector<GridTrack>& tracks);
int TracksAfter(const std::vector<GridTrack>& tracks);

}  // namespace orbelle
