// Any bytes as the --snippet address: an address that is accepted must come
// out of the snippet as an attribute value that cannot end early, and read
// back as the address with the tile's name after one slash.
#include "Snippet.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

// The five references EscapeForAttribute writes, read back.
std::string Unescaped(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kReferences[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [reference, character] : kReferences) {
            if (text.substr(i).starts_with(reference)) {
                plain += character;
                i += reference.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) plain += text[i++];
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    if (!orbelle::BaseUrlProblem(url).empty()) return 0;
    for (const char c : url) Check(static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x7F);
    Check(url.find_first_of("?#\\") == std::string::npos);

    for (const orbelle::TileFormat format : {orbelle::TileFormat::Jpeg, orbelle::TileFormat::Png}) {
        const orbelle::EmailBox box{.settings = {.size = orbelle::CornerSize{12}, .format = format}};
        const orbelle::BoxTileNames names = orbelle::BoxTileNamesOf(box);
        const std::string snippet = orbelle::SnippetText(box, names, url);
        std::vector<std::string> addresses, expected;
        for (std::size_t at = 0; (at = snippet.find("<img src=\"", at)) != std::string::npos;) {
            at += 10;
            const std::size_t end = snippet.find('"', at);
            Check(end != std::string::npos);
            const std::string_view value = std::string_view(snippet).substr(at, end - at);
            Check(value.find_first_of("<>'") == std::string_view::npos);
            addresses.push_back(Unescaped(value));
            at = end;
        }
        for (const std::string& name : names) {
            expected.push_back(orbelle::TileUrl(url, name));
            Check(expected.back().ends_with(name) && !expected.back().ends_with("//" + name));
        }
        std::sort(addresses.begin(), addresses.end());
        std::sort(expected.begin(), expected.end());
        Check(addresses == expected);
    }
    return 0;
}
