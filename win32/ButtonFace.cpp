#include "ButtonFace.h"


namespace orbelle::win32 {

namespace {

BYTE Between(BYTE from, BYTE to, int step, int steps) {
    return BYTE(from + (int(to) - int(from)) * step / (steps > 1 ? steps - 1 : 1));
}

COLORREF Gradient(COLORREF top, COLORREF bottom, int row, int rows) {
    return RGB(Between(GetRValue(top), GetRValue(bottom), row, rows),
               Between(GetGValue(top), GetGValue(bottom), row, rows),
               Between(GetBValue(top), GetBValue(bottom), row, rows));
}

}  // namespace

Canvas ButtonFace(const Skin& skin, int width, int height, bool pressed, bool focused) {
    Canvas face(width, height, skin.face);
    const COLORREF top = pressed ? skin.pressedTop : skin.buttonTop;
    const COLORREF bottom = pressed ? skin.pressedBottom : skin.buttonBottom;
    for (int row = 1; row < height - 1; ++row) {
        face.Fill(1, row, width - 2, 1, Gradient(top, bottom, row - 1, height - 2));
    }
    const COLORREF border = focused ? skin.accent : skin.shadow;
    face.Fill(2, 0, width - 4, 1, border);
    face.Fill(2, height - 1, width - 4, 1, border);
    face.Fill(0, 2, 1, height - 4, border);
    face.Fill(width - 1, 2, 1, height - 4, border);
    // The rounded corners: one pixel in from each corner.
    for (const POINT corner : {POINT{1, 1}, POINT{width - 2, 1}, POINT{1, height - 2},
                               POINT{width - 2, height - 2}}) {
        face.Fill(corner.x, corner.y, 1, 1, border);
    }
    return face;
}

}  // namespace orbelle::win32
