#pragma once

#include "RgbImage.h"
#include "Xpm.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace orbelle::win32 {

// A picture drawn at 96 DPI, pixel by pixel as the Qt window draws it, and
// then put on the screen scaled to the control's rectangle by repeating
// pixels (nearest neighbour): exact at 100 %, whole pixels at 200 %, never
// blurred.
class Canvas {
public:
    Canvas(int width, int height, COLORREF ground);

    void Fill(int left, int top, int width, int height, COLORREF colour);
    // A one-pixel ring of the rectangle.
    void Ring(int left, int top, int width, int height, COLORREF colour);
    // The picture at its own size from (left, top), opaque, clipped.
    void Draw(const RgbImage& picture, int left, int top);
    // The picture at its own size from (left, top): its transparent pixels,
    // and those in the colour `transparent` where one is given, leave what
    // is there.
    void Draw(const XpmPicture& picture, int left, int top, std::uint32_t transparent = 0);

    void Show(HDC dc, const RECT& on) const;

private:
    void Put(int x, int y, COLORREF colour);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;  // 0x00RRGGBB, rows top first, as a DIB holds them
};

}  // namespace orbelle::win32
