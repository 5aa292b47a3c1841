#include "BoxGrid.h"

#include <algorithm>

namespace orbelle {
namespace {

int InsetBeside(const EmailBox& box, BoxCorner one, BoxCorner other) {
    return box.IsRounded(one) || box.IsRounded(other) ? box.settings.size.pixels : box.borderWidth;
}

// Border, then the rest of the inset, from the outer edge inwards; a track of
// no pixels is left out.
std::vector<GridTrack> Band(const EmailBox& box, int inset) {
    std::vector<GridTrack> band;
    if (box.borderWidth > 0) band.push_back({Track::Border, box.borderWidth});
    if (inset > box.borderWidth) band.push_back({Track::Inner, inset - box.borderWidth});
    return band;
}

std::vector<GridTrack> Tracks(const EmailBox& box, int before, int middle, int after) {
    std::vector<GridTrack> tracks = Band(box, before);
    tracks.push_back({Track::Middle, middle});
    std::vector<GridTrack> last = Band(box, after);
    tracks.insert(tracks.end(), last.rbegin(), last.rend());
    return tracks;
}

}  // namespace

BoxInsets InsetsOf(const EmailBox& box) {
    return {InsetBeside(box, BoxCorner::TopLeft, BoxCorner::TopRight),
            InsetBeside(box, BoxCorner::TopRight, BoxCorner::BottomRight),
            InsetBeside(box, BoxCorner::BottomLeft, BoxCorner::BottomRight),
            InsetBeside(box, BoxCorner::TopLeft, BoxCorner::BottomLeft)};
}

std::vector<GridTrack> ColumnsOf(const EmailBox& box) {
    const BoxInsets insets = InsetsOf(box);
    return Tracks(box, insets.left, box.width - insets.left - insets.right, insets.right);
}

std::vector<GridTrack> RowsOf(const EmailBox& box) {
    const BoxInsets insets = InsetsOf(box);
    return Tracks(box, insets.top, 0, insets.bottom);
}

int TracksBefore(const std::vector<GridTrack>& tracks) {
    return int(std::find_if(tracks.begin(), tracks.end(),
                            [](const GridTrack& track) { return track.kind == Track::Middle; }) -
               tracks.begin());
}

int TracksAfter(const std::vector<GridTrack>& tracks) { return int(tracks.size()) - TracksBefore(tracks) - 1; }

}  // namespace orbelle
