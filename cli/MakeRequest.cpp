#include "MakeRequest.h"

#include "TileWindows.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>

namespace orbelle {
namespace {

[[noreturn]] void Refuse(const std::string& problem) {
    throw UsageError("orbelle-make: " + problem + " (see orbelle-make --help)");
}

Colour ParseColour(const std::string& option, const std::string& text) {
    const std::string digits = text.starts_with('#') ? text.substr(1) : text;
    if (digits.size() != 6 || !std::all_of(digits.begin(), digits.end(),
                                           [](unsigned char c) { return std::isxdigit(c); })) {
        Refuse(option + " takes a colour as #RRGGBB or RRGGBB, not \"" + text + "\"");
    }
    const unsigned long rgb = std::stoul(digits, nullptr, 16);
    return MakeColour(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

CornerSize ParseSize(const std::string& text) {
    if (text == "large") return CornerSize::Large;
    if (text == "small") return CornerSize::Small;
    Refuse("--size takes large or small, not \"" + text + "\"");
}

int ParseDensity(const std::string& text) {
    if (text == "1") return 1;
    if (text == "2") return 2;
    Refuse("--density takes 1 or 2, not \"" + text + "\"");
}

// As the save dialog does: a name without an extension gets ".html".
std::string PagePath(const std::string& text) {
    if (text.empty() || text.ends_with('/')) Refuse("PAGE must name a file, not \"" + text + "\"");
    const std::string name = text.substr(text.rfind('/') + 1);
    // The tiles go into the page's folder, and the page would replace one.
    const bool tileName = std::ranges::any_of(
        kTileWindows, [&](const TileWindow& window) { return name == window.fileName; });
    if (tileName) Refuse("PAGE must not be named like one of the tiles, \"" + name + "\"");
    std::string path = name.find('.') == std::string::npos ? text + ".html" : text;
    // Checked before any tile is written: a folder such as "." or "out/."
    // would otherwise fail only at the page, after the eight tiles.
    std::error_code unreadable;
    if (std::filesystem::is_directory(path, unreadable)) {
        Refuse("PAGE must name a file, not the folder \"" + path + "\"");
    }
    return path;
}

// Each option and what its value sets; an option not listed is unknown.
using Text = const std::string&;
struct Option {
    const char* name;
    void (*read)(Settings& settings, Text option, Text value);
};

constexpr Option kOptions[] = {
    {"--background", [](Settings& s, Text o, Text v) { s.background = ParseColour(o, v); }},
    {"--corner", [](Settings& s, Text o, Text v) { s.corner = ParseColour(o, v); }},
    {"--size", [](Settings& s, Text, Text v) { s.size = ParseSize(v); }},
    {"--density", [](Settings& s, Text, Text v) { s.density = ParseDensity(v); }},
};

}  // namespace

MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments) {
    MakeRequest request;
    // As GNU programs do, a question about the program is answered whatever
    // else the line holds; after "--" a "--help" is a PAGE like any other.
    const auto optionsEnd = std::find(arguments.begin(), arguments.end(), "--");
    const auto question = std::find_if(arguments.begin(), optionsEnd, [](const std::string& a) {
        return a == "--help" || a == "-h" || a == "--version";
    });
    if (question != optionsEnd) {
        request.version = *question == "--version";
        request.help = !request.version;
        return request;
    }
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.starts_with("-") && argument != "-") {
            const std::size_t equals = argument.find('=');
            const std::string option = argument.substr(0, equals);
            const Option* known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                               [&](const Option& o) { return option == o.name; });
            if (known == std::end(kOptions)) Refuse("unknown option " + option);
            std::string value;
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < arguments.size()) {
                value = arguments[++i];
            } else {
                Refuse(option + " needs a value");
            }
            known->read(request.settings, option, value);
        } else if (!request.pagePath.empty()) {
            Refuse("only one PAGE may be given");
        } else {
            request.pagePath = PagePath(argument);
        }
    }
    if (request.pagePath.empty()) Refuse("no PAGE given");
    return request;
}

}  // namespace orbelle
