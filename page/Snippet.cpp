#include "Snippet.h"

#include "BoxFragment.h"

#include <algorithm>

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
        !std::all_of(port.begin(), port.end(), IsDigit) || std::stoi(std::string(port)) > 65535) {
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

std::string SnippetText(const EmailBox& box, const BoxTileNames& names, std::string_view baseUrl) {
    return BoxFragment(box, [&](BoxCorner corner) { return TileUrl(baseUrl, names[std::size_t(corner)]); });
}

}  // namespace orbelle
