#include "BoxFragment.h"
#include "ColorToHtml.h"
#include "DarkModeColours.h"
#include "FragmentReadings.h"
#include "ReadableText.h"
#include "Snippet.h"

#include <string_view>
#include <vector>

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

// The fragment with a line of text in its content's place, in the colour
// that reads best on the box.
std::string WithSampleContent(std::string fragment, Colour box) {
    const std::string_view marker = "<!-- your content here -->";
    const std::string sample = "<p style=\"margin:0;font-family:sans-serif;color:" +
                               ColorToHtml(ReadableTextOn(box)) + "\">Your content here: the box grows with it.</p>";
    return fragment.replace(fragment.find(marker), marker.size(), sample);
}

// One way of showing the box: its name in the page, what it is, and the
// fragment as read that way.
struct Reading {
    std::string_view id, label;
    std::string html;
};

std::vector<Reading> ReadingsOf(const EmailBox& box, const std::string& fragment) {
    const std::string outlook = ClassicOutlookReading(fragment);
    if (box.style == SnippetStyle::Hybrid) {
        return {
            {"modern", "Modern clients (Apple Mail, Gmail, Outlook.com, the new Outlook): the CSS box",
             ModernReading(fragment)},
            {"outlook", "Classic Outlook for Windows: its table, its cells and the tiles", outlook},
            {"blocked", "Classic Outlook before pictures are downloaded (its default): a frame in each tile's place",
             WithPicturesBlocked(outlook)},
            {"dark", "Classic Outlook in dark mode (roughly): light cells turned dark, the tiles as they are",
             WithDarkModeColours(outlook)},
        };
    }
    // Every client reads the same table; only classic Outlook's width round
    // it differs, which a wide page does not show.
    const std::string table = ModernReading(fragment);
    return {
        {"modern", "Every client, classic Outlook too: the table, its cells and the tiles", table},
        {"blocked", "Before pictures are downloaded (classic Outlook's default): a frame in each tile's place",
         WithPicturesBlocked(table)},
        {"dark", "A dark mode that recolours (classic Outlook, Outlook.com, Gmail's apps, roughly): "
                 "light cells turned dark, the tiles as they are",
         WithDarkModeColours(table)},
    };
}

std::string Panel(const Reading& reading, std::string_view shade, Colour page) {
    return "<div id=\"" + std::string(reading.id) + "-" + std::string(shade) + "\" style=\"background-color:" +
           ColorToHtml(page) + ";padding:24px\">\r\n" + reading.html + "</div>\r\n";
}

std::string Section(const Reading& reading, int boxWidth) {
    return "<section style=\"width:" + std::to_string(boxWidth + 48) +
           "px;max-width:100%;margin:0 16px 16px 0\">\r\n<h2 style=\"margin:0 0 8px;font:bold 15px/20px "
           "sans-serif;color:#202124\">" +
           std::string(reading.label) + "</h2>\r\n" + Panel(reading, "light", kLightPage) +
           Panel(reading, "dark", kDarkPage) + "</section>\r\n";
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
        box.settings.boxColour);
    std::string sections;
    for (const Reading& reading : ReadingsOf(box, fragment)) sections += Section(reading, box.width);
    return "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\r\n"
           "<title>Preview of the e-mail box</title>\r\n</head>\r\n"
           "<body style=\"margin:0;padding:16px 0 0 16px;background-color:#FFFFFF\">\r\n"
           "<div style=\"display:flex;flex-wrap:wrap;align-items:flex-start\">\r\n" +
           sections + "</div>\r\n</body>\r\n</html>\r\n";
}

}  // namespace orbelle
