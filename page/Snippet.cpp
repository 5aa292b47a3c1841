#include "Snippet.h"

#include "ColorToHtml.h"
#include "FileIO.h"
#include "OrbelleError.h"
#include "TileWindows.h"

#include <algorithm>
#include <array>

namespace orbelle {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsHostCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '.'; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return p == (IsLetter(t) ? char(t | 0x20) : t); });
}

// The host and port part: a name or IPv4 address, or an IPv6 one in
// brackets, then perhaps ":" and a port.
std::string AuthorityProblem(std::string_view authority) {
    if (authority.find('@') != std::string_view::npos) {
        return "an address without a user name or password";
    }
    std::string_view host = authority;
    std::size_t hostEnd = authority.size();
    if (authority.starts_with('[')) {
        hostEnd = std::min(authority.find(']'), authority.size() - 1) + 1;
        host = authority.substr(1, hostEnd - 2);
        const bool ipv6 = authority[hostEnd - 1] == ']' &&
                          std::all_of(host.begin(), host.end(), [](char c) {
                              return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                                     c == ':' || c == '.';
                          });
        if (!ipv6) host = {};
    } else {
        hostEnd = std::min(authority.find(':'), authority.size());
        host = authority.substr(0, hostEnd);
        if (!std::all_of(host.begin(), host.end(), IsHostCharacter)) host = {};
    }
    if (host.empty()) return "an address with a host";
    const std::string_view rest = authority.substr(hostEnd);
    if (rest.empty()) return "";
    const std::string_view port = rest.substr(1);
    if (!rest.starts_with(':') || port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), IsDigit)) {
        return "an address whose port is a number";
    }
    return "";
}

}  // namespace

std::string BaseUrlProblem(std::string_view url) {
    const std::string_view absolute = "an absolute http:// or https:// address";
    // Checked first, so that text that is no address at all is named as such.
    const std::size_t schemeEnd = StartsWithIgnoringCase(url, "http://")    ? 7
                                  : StartsWithIgnoringCase(url, "https://") ? 8
                                                                            : 0;
    if (schemeEnd == 0) return std::string(absolute);
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return byte <= ' ' || byte >= 0x7F;
        })) {
        return "an address without spaces, control characters or non-ASCII letters (write them as %XX)";
    }
    // Browsers read a backslash as a slash; a tile's name would join a query
    // or fragment instead of the path.
    if (url.find_first_of("\\?#") != std::string_view::npos) {
        return "a folder's address, without a query, fragment or backslash (? # \\)";
    }
    const std::string_view rest = url.substr(schemeEnd);
    return AuthorityProblem(rest.substr(0, rest.find('/')));
}

std::string EscapeForAttribute(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string TileUrl(std::string_view baseUrl, std::string_view tileName) {
    while (baseUrl.ends_with('/')) baseUrl.remove_suffix(1);
    return std::string(baseUrl) + "/" + std::string(tileName);
}

std::string SnippetText(const Settings& settings, std::string_view baseUrl) {
    // The middle of the box: as wide and high as the built-in pages' side
    // images. Content taller than this makes the side cells taller than their
    // images; the height is then raised in the middle row's attributes.
    constexpr int kMiddleWidth = 442;
    constexpr int kMiddleHeight = 154;
    const std::string n = std::to_string(settings.size.pixels);
    const auto image = [&](int tile, const std::string& width, const std::string& height) {
        const std::string src = TileUrl(baseUrl, TileFileName(kTileWindows[std::size_t(tile)], settings.format));
        return "<td width=\"" + width + "\" height=\"" + height + "\"><img src=\"" +
               EscapeForAttribute(src) + "\" width=\"" + width + "\" height=\"" + height +
               "\" alt=\"\" border=\"0\" style=\"display:block\"></td>\r\n";
    };
    const std::string wide = std::to_string(kMiddleWidth);
    const std::string high = std::to_string(kMiddleHeight);
    // Tiles in kTileWindows' order: corner1..4, then side1 (top), side2
    // (right), side3 (left), side4 (bottom).
    return "<!-- Rounded box from Orbelle: " + n + " pixel corners in " + ColorToHtml(settings.corner) +
           ". For content taller than " + high + " pixels, raise the middle row's " + high + "s. -->\r\n"
           "<table role=\"presentation\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"" +
           std::to_string(2 * settings.size.pixels + kMiddleWidth) +
           "\" style=\"border-collapse:collapse\">\r\n"
           "  <tr>\r\n"
           "    " + image(0, n, n) +
           "    " + image(4, wide, n) +
           "    " + image(1, n, n) +
           "  </tr>\r\n"
           "  <tr>\r\n"
           "    " + image(6, n, high) +
           "    <td width=\"" + wide + "\" height=\"" + high + "\" bgcolor=\"" + ColorToHtml(settings.corner) +
           "\" valign=\"top\">\r\n"
           "      <!-- your content here -->\r\n"
           "    </td>\r\n"
           "    " + image(5, n, high) +
           "  </tr>\r\n"
           "  <tr>\r\n"
           "    " + image(2, n, n) +
           "    " + image(7, wide, n) +
           "    " + image(3, n, n) +
           "  </tr>\r\n"
           "</table>\r\n";
}

void WriteSnippet(const std::filesystem::path& path, const Settings& settings,
                  std::string_view baseUrl) {
    const std::string text = SnippetText(settings, baseUrl);
    WriteWholeFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Transitional, until the box's own fragment is written.
std::string SnippetText(const EmailBox& box, std::string_view baseUrl) {
    return SnippetText(box.settings, baseUrl);
}

void WriteSnippet(const std::filesystem::path& path, const EmailBox& box, std::string_view baseUrl) {
    WriteSnippet(path, box.settings, baseUrl);
}

void WriteSnippetPreview(const std::filesystem::path&, const EmailBox&, const std::filesystem::path&) {
    throw OrbelleError("The preview page is not written yet");
}

}  // namespace orbelle
