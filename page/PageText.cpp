#include "PageText.h"

#include "ApplicationTitle.h"
#include "BuiltInResources.h"
#include "ColorToHtml.h"
#include "ReplaceAll.h"
#include "TextLines.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orbelle {
namespace {

// The height of the built-in pages' left and right side images: the middle
// row of a page is never higher, or a gap would open below them.
constexpr int kMiddleHeight = 154;

// Rounded to the nearest whole number, halves upwards, for either sign.
int RoundedQuotient(int numerator, int denominator) {
    const int twice = 2 * numerator + denominator;
    const int divisor = 2 * denominator;
    return twice / divisor - (twice % divisor < 0 ? 1 : 0);
}

// The built-in pages' middle row is 152 high at 41 and 113 at 25, and their
// table 79 higher. Other sizes take the same line through both, rounded, so
// that the page of the program's own gives the built-in numbers at 41 and 25;
// but never above kMiddleHeight.
int MiddleRowHeight(int pixels) {
    return std::min(kMiddleHeight, 152 + RoundedQuotient((pixels - 41) * 39, 16));
}

}  // namespace

bool HasBuiltInPage(const Settings& settings) {
    return settings.format == TileFormat::Jpeg &&
           (settings.size == CornerSize::Large || settings.size == CornerSize::Small);
}

std::string PageText(const Settings& settings) {
    const bool builtIn = HasBuiltInPage(settings);
    const std::span<const std::uint8_t> page = ResourceBytes(
        !builtIn ? "corners" : settings.size == CornerSize::Large ? "lcorners" : "scorners");
    // Lines ended by CR LF, the text cut at a NUL.
    std::string filled = JoinLines(SplitLines({reinterpret_cast<const char*>(page.data()), page.size()}));
    const std::pair<const char*, std::string> colours[] = {
        {"%prog_title%", kApplicationTitle},
        {"%bg_color%", ColorToHtml(settings.background)},
        {"%bg_table%", ColorToHtml(settings.boxColour)},
    };
    // Each pass works on the whole text the one before it left. No value holds
    // a line end or a NUL, so the lines stay as they are.
    for (const auto& [placeholder, value] : colours) {
        filled = ReplaceAllIgnoringCase(filled, placeholder, value);
    }
    if (!builtIn) {
        const int middle = MiddleRowHeight(settings.size.pixels);
        const std::pair<const char*, std::string> sizes[] = {
            {"%tile_size%", std::to_string(settings.size.pixels)},
            {"%middle_height%", std::to_string(middle)},
            {"%table_height%", std::to_string(middle + 79)},
            // The bottom row is 19 high in both built-in pages; corners
            // smaller than that would sit in its middle, away from the sides.
            {"%bottom_row_height%", std::to_string(std::min(19, settings.size.pixels))},
            {"%tile_ext%", settings.format == TileFormat::Png ? "png" : "jpg"},
        };
        for (const auto& [placeholder, value] : sizes) {
            filled = ReplaceAllIgnoringCase(filled, placeholder, value);
        }
    }
    return filled;
}

}  // namespace orbelle
