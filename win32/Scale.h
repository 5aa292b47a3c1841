#pragma once

#include <windows.h>

namespace orbelle::win32 {

// The window's fixed layout, in pixels at 96 per inch, turned into this
// screen's pixels: the program is aware of the system's DPI (its manifest
// says so) and scales positions, sizes and fonts by dpi / 96 as a whole, so
// that text stays sharp and every control keeps its place relative to the
// others. Edges are scaled, not sizes, so that neighbours that touch at 96
// DPI touch at every DPI.
class Scale {
public:
    explicit Scale(int dpi) : dpi_(dpi) {}

    int operator()(int pixels) const { return MulDiv(pixels, dpi_, 96); }
    RECT Rect(int left, int top, int width, int height) const {
        return {(*this)(left), (*this)(top), (*this)(left + width), (*this)(top + height)};
    }

private:
    int dpi_;
};

}  // namespace orbelle::win32
