#pragma once

#include <windows.h>

namespace orbelle::win32 {

// The skin's colours (resources/skin.qss, the Qt window's), as GDI takes them.
namespace skin {
inline constexpr COLORREF kFace = RGB(0xe4, 0xe7, 0xec);
inline constexpr COLORREF kText = RGB(0x1b, 0x23, 0x30);
inline constexpr COLORREF kShadow = RGB(0x8a, 0x97, 0xab);
inline constexpr COLORREF kHighlight = RGB(0xff, 0xff, 0xff);
inline constexpr COLORREF kLink = RGB(0x00, 0x00, 0xff);
// Buttons: a gradient from top to bottom inside a rounded one-pixel border.
inline constexpr COLORREF kButtonTop = RGB(0xfb, 0xfc, 0xfe);
inline constexpr COLORREF kButtonBottom = RGB(0xd5, 0xdc, 0xe7);
inline constexpr COLORREF kPressedTop = RGB(0xc9, 0xd2, 0xe0);
inline constexpr COLORREF kPressedBottom = RGB(0xe4, 0xe9, 0xf1);
inline constexpr COLORREF kButtonBorder = kShadow;
inline constexpr COLORREF kFocusBorder = RGB(0x2f, 0x6f, 0xd0);
}  // namespace skin

}  // namespace orbelle::win32
