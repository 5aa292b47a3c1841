#pragma once

namespace orbelle {

// The middle of the box that the tiles frame, in page pixels: as wide as the
// built-in pages' top and bottom side images and as high as their left and
// right ones. The page's middle row and the e-mail fragment's middle cell
// take these.
inline constexpr int kMiddleWidth = 442;
inline constexpr int kMiddleHeight = 154;

}  // namespace orbelle
