#include "BoxFragment.h"
#include "ColorToHtml.h"
#include "Snippet.h"

#include <string_view>

namespace orbelle {
namespace {

constexpr Colour kLightPage = kWhite;
constexpr Colour kDarkPage = MakeColour(0x20, 0x21, 0x24);

// A relative address: every byte but letters, digits, "-._~" and "/" as %XX.
std::string AddressOfPath(const std::filesystem::path& path) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string address;
    for (const char c : path.generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~/").find(c) != std::string_view::npos) {
            address += c;
        } else {
            address.append({'%', kDigits[byte >> 4], kDigits[byte & 15]});
        }
    }
    return address;
}

// Text that stays readable on the box: black on light colours, white on dark.
Colour TextColourOn(Colour colour) {
    const int luma = 299 * RedOf(colour) + 587 * GreenOf(colour) + 114 * BlueOf(colour);
    return luma >= 128 * 1000 ? MakeColour(0, 0, 0) : kWhite;
}

std::string WithSampleContent(std::string fragment, Colour box) {
    const std::string_view marker = "<!-- your content here -->";
    const std::string sample = "<p style=\"margin:0;font-family:sans-serif;color:" + ColorToHtml(TextColourOn(box)) +
                               "\">Your content here: the box grows with it.</p>";
    return fragment.replace(fragment.find(marker), marker.size(), sample);
}

}  // namespace

std::string SnippetPreviewText(const EmailBox& box, const BoxTileNames& names,
                               const std::filesystem::path& previewPath, const std::filesystem::path& tilesFolder) {
    const std::filesystem::path from = std::filesystem::absolute(previewPath).parent_path();
    const std::filesystem::path folder = std::filesystem::absolute(tilesFolder).lexically_relative(from);
    const std::string fragment = WithSampleContent(
        BoxFragment(box,
                    [&](BoxCorner corner) {
                        const std::filesystem::path tile = folder / names[std::size_t(corner)];
                        return AddressOfPath(tile.lexically_normal());
                    }),
        box.settings.corner);
    const auto panel = [&](Colour page) {
        return "<div style=\"background-color:" + ColorToHtml(page) + ";padding:24px\">\r\n" + fragment +
               "</div>\r\n";
    };
    return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
        "<title>Preview of the e-mail box</title>\r\n</head>\r\n<body style=\"margin:0\">\r\n" +
        panel(kLightPage) + panel(kDarkPage) + "</body>\r\n</html>\r\n";
}

}  // namespace orbelle
