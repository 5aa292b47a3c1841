#include "Canvas.h"

#include <algorithm>

namespace orbelle::win32 {

namespace {

std::uint32_t DibPixel(COLORREF colour) {
    return std::uint32_t(GetRValue(colour)) << 16 | std::uint32_t(GetGValue(colour)) << 8 |
           GetBValue(colour);
}

}  // namespace

Canvas::Canvas(int width, int height, COLORREF ground)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), DibPixel(ground)) {}

void Canvas::Put(int x, int y, COLORREF colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = DibPixel(colour);
}

void Canvas::Fill(int left, int top, int width, int height, COLORREF colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) Put(x, y, colour);
    }
}

void Canvas::Ring(int left, int top, int width, int height, COLORREF colour) {
    Fill(left, top, width, 1, colour);
    Fill(left, top + height - 1, width, 1, colour);
    Fill(left, top, 1, height, colour);
    Fill(left + width - 1, top, 1, height, colour);
}

void Canvas::Draw(const RgbImage& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* pixel = picture.Pixel(x, y);
            Put(left + x, top + y, RGB(pixel[0], pixel[1], pixel[2]));
        }
    }
}

void Canvas::Draw(const XpmPicture& picture, int left, int top, std::uint32_t transparent) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.At(x, y);
            if ((pixel >> 24) == 0 || (transparent != 0 && pixel == transparent)) continue;
            Put(left + x, top + y, RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF));
        }
    }
}

void Canvas::Show(HDC dc, const RECT& on) const {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // rows top first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, on.left, on.top, on.right - on.left, on.bottom - on.top, 0, 0, width_,
                  height_, pixels_.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace orbelle::win32
