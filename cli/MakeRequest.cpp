#include "MakeRequest.h"

#include "EmailBox.h"
#include "FileIO.h"
#include "FileNamed.h"
#include "MissingValue.h"
#include "PageArgument.h"
#include "ProgramQuestion.h"
#include "Snippet.h"
#include "TileWindows.h"
#include "WindowsNameProblem.h"

#include <algorithm>
#include <array>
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
    return ColourOfHexDigits(digits);
}

// The number that text of at most maxDigits plain decimal digits, without a
// sign or a leading zero, spells; 0 for any other text.
int PlainWholeNumber(const std::string& text, std::size_t maxDigits) {
    const bool digits = !text.empty() && text.size() <= maxDigits && text[0] != '0' &&
                        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::stoi(text) : 0;
}

// A whole number of pixels in plain decimal digits, or one of the names.
CornerSize ParseSize(const std::string& text) {
    if (text == "large") return CornerSize::Large;
    if (text == "small") return CornerSize::Small;
    const int pixels = PlainWholeNumber(text, 3);
    if (pixels < kMinCornerPixels || pixels > kMaxCornerPixels) {
        Refuse("--size takes large, small or a whole number of pixels from " +
               std::to_string(kMinCornerPixels) + " to " + std::to_string(kMaxCornerPixels) + ", not \"" +
               text + "\"");
    }
    return CornerSize{pixels};
}

TileFormat ParseFormat(const std::string& text) {
    if (text == "jpeg") return TileFormat::Jpeg;
    if (text == "png") return TileFormat::Png;
    Refuse("--format takes jpeg or png, not \"" + text + "\"");
}

std::string ParseBaseUrl(const std::string& text) {
    const std::string problem = BaseUrlProblem(text);
    if (!problem.empty()) Refuse("--snippet takes " + problem + ", not \"" + text + "\"");
    return text;
}

int ParseDensity(const std::string& text) {
    if (text == "1") return 1;
    if (text == "2") return 2;
    Refuse("--density takes 1 or 2, not \"" + text + "\"");
}

// Windows holds fewer names than Linux, and takes some for a device; they
// are checked where Windows is to write them.
#ifdef _WIN32
constexpr bool kWindowsNames = true;
#else
constexpr bool kWindowsNames = false;
#endif

// what: the start of the refusal, such as "PAGE must name a file".
void RefuseANameWindowsCannotHold(const std::string& what, const std::string& path) {
    if (!kWindowsNames) return;
    const std::string problem = WindowsPathProblem(path);
    if (!problem.empty()) Refuse(what + " that Windows can hold, not \"" + path + "\": " + problem);
}

// What follows the path's last slash (or, on Windows, backslash).
std::string FileNameOf(const std::string& path) { return PathText(PathFromText(path).filename()); }

// Whether the text can name a file at all: not empty, not ending in a slash.
bool NamesAFile(const std::string& text) { return PathFromText(text).has_filename(); }

// As the save dialog does: a name without an extension gets ".html".
std::string WithHtmlExtension(const std::string& text) {
    return FileNameOf(text).find('.') == std::string::npos ? text + ".html" : text;
}

std::string PagePath(const std::string& text) {
    std::string path = WithHtmlExtension(text);
    // Checked before any tile is written: a folder such as "." or "out/."
    // would otherwise fail only at the page, after the eight tiles, and a
    // bare folder name would put them beside it.
    const std::string folder = FolderAsPageProblem(text, path);
    if (!folder.empty()) Refuse(folder);
    if (!NamesAFile(text)) Refuse("PAGE must name a file, not \"" + text + "\"");
    RefuseANameWindowsCannotHold("PAGE must name a file", path);
    return path;
}

// The tiles go into the page's folder, and the page would replace one.
void RefuseATileName(const std::string& pagePath, TileFormat format) {
    const std::string name = FileNameOf(pagePath);
    const bool tileName = std::ranges::any_of(
        kTileWindows, [&](const TileWindow& window) { return name == TileFileName(window, format); });
    if (tileName) Refuse("PAGE must not be named like one of the tiles, \"" + name + "\"");
}

// The same for a snippet beside the box's corner tiles.
void RefuseABoxTileName(const std::string& pagePath, const EmailBox& box) {
    const std::string name = FileNameOf(pagePath);
    if (IsBoxTileName(BoxTileNamesOf(box), name)) Refuse("PAGE must not be named like one of the tiles, \"" + name + "\"");
}

// A whole number in plain decimal digits within the bounds; those that
// depend on the corner size are checked once all options are read.
int ParsePixels(const std::string& option, const std::string& text, int least, int most) {
    const int pixels = PlainWholeNumber(text, 5);
    if (pixels < least || pixels > most) {
        Refuse(option + " takes a whole number of pixels from " + std::to_string(least) + " to " +
               std::to_string(most) + ", not \"" + text + "\"");
    }
    return pixels;
}

// Within the bounds of any corner size; the checks against the size given
// come last. No e-mail layout comes near the widest box.
int ParseWidth(const std::string& option, const std::string& text) {
    return ParsePixels(option, text, 2 * kMinCornerPixels, 10000);
}
int ParseBorder(const std::string& option, const std::string& text) {
    return ParsePixels(option, text, 1, kMaxCornerPixels - 1);
}

SnippetStyle ParseSnippetStyle(const std::string& text) {
    if (text == "hybrid") return SnippetStyle::Hybrid;
    if (text == "images") return SnippetStyle::Images;
    Refuse("--snippet-style takes hybrid or images, not \"" + text + "\"");
}

// "all", or corner names between commas.
std::array<bool, 4> ParseRound(const std::string& text) {
    if (text == "all") return {true, true, true, true};
    std::array<bool, 4> rounded{};
    std::size_t start = 0;
    for (std::size_t end = 0; end != std::string::npos; start = end + 1) {
        end = text.find(',', start);
        const std::string name = text.substr(start, end - start);
        const auto corner = std::ranges::find_if(
            kBoxCorners, [&](BoxCorner c) { return name == BoxCornerName(c); });
        if (corner == kBoxCorners.end()) {
            Refuse("--round takes all or a comma list of top-left, top-right, bottom-left and "
                   "bottom-right, not \"" + text + "\"");
        }
        rounded[std::size_t(*corner)] = true;
    }
    return rounded;
}

std::string PreviewPath(const std::string& text) {
    if (!NamesAFile(text)) Refuse("--preview takes a file's name, not \"" + text + "\"");
    std::string path = WithHtmlExtension(text);
    RefuseANameWindowsCannotHold("--preview takes a file", path);
    std::error_code unreadable;
    if (std::filesystem::is_directory(PathFromText(path), unreadable)) {
        Refuse("--preview takes a file's name, not the folder \"" + path + "\"");
    }
    return path;
}

// The preview is written last, and would replace the snippet or one of the
// tiles beside it if it named the same file, by any spelling or link.
void RefuseAPreviewOverTheSnippet(const MakeRequest& request) {
    if (request.previewPath.empty()) return;
    const std::filesystem::path preview = FileNamed(PathFromText(request.previewPath));
    const std::filesystem::path snippet = PathFromText(request.pagePath);
    if (preview == FileNamed(snippet)) {
        Refuse("--preview takes a file other than PAGE, not \"" + request.previewPath + "\"");
    }
    for (const std::string& tile : BoxTileNamesOf(request.box)) {
        if (!tile.empty() && preview == FileNamed(snippet.parent_path() / tile)) {
            Refuse("--preview takes a file other than the tiles, not \"" + request.previewPath + "\"");
        }
    }
}

// The box's checks that need options which may come later: the corner size,
// and --snippet itself.
void CheckTheBox(const MakeRequest& request, const std::string& snippetOnlyOption) {
    if (!request.snippetBase && !snippetOnlyOption.empty()) {
        Refuse(snippetOnlyOption + " is for the e-mail snippet and needs --snippet BASE_URL");
    }
    const int n = request.settings.size.pixels;
    if (request.box.width < 2 * n) {
        Refuse("--width takes at least " + std::to_string(2 * n) + " pixels, twice the corner size, not \"" +
               std::to_string(request.box.width) + "\"");
    }
    if (request.box.borderWidth >= n) {
        Refuse("--border takes 1 to " + std::to_string(n - 1) + " pixels, less than the corner size, not \"" +
               std::to_string(request.box.borderWidth) + "\"");
    }
    RefuseAPreviewOverTheSnippet(request);
}

// Each option, what its value sets, and its lines in --help; an option not
// listed is unknown. In the order --help lists them.
using Text = const std::string&;
using enum OptionValue;
using enum OptionGroup;

constexpr MakeOption kOptions[] = {
    {"--background", nullptr, "COLOUR", Colour, Any,
     "the web page's colour around the box (default #FFFFFF)",
     [](MakeRequest& r, Text o, Text v) { r.settings.background = ParseColour(o, v); }},
    {"--corner", nullptr, "COLOUR", Colour, Any,
     "the colour of the rounded box (default #0000FF)",
     [](MakeRequest& r, Text o, Text v) { r.settings.boxColour = ParseColour(o, v); }},
    {"--size", nullptr, "large|small|N", Choice, Any,
     "corners of N pixels, 4 to 116; large is 41, small 25\n"
     "(default large)",
     [](MakeRequest& r, Text, Text v) { r.settings.size = ParseSize(v); }},
    {"--density", nullptr, "1|2", Choice, Any,
     "2: tiles of twice the pixels for the same page, N at\n"
     "most 58 (default 1)",
     [](MakeRequest& r, Text, Text v) { r.settings.density = ParseDensity(v); }},
    {"--format", nullptr, "jpeg|png", Choice, Any,
     "png: corner1.png ... side4.png, the box's colour with a\n"
     "transparent outside, for any background (default jpeg,\n"
     "with --snippet png)",
     [](MakeRequest& r, Text, Text v) { r.settings.format = ParseFormat(v); }},
    {"--snippet", nullptr, "BASE_URL", Free, Any,
     "write in PAGE's place an HTML fragment for e-mail, a box\n"
     "of any height whose images are at BASE_URL, an absolute\n"
     "http:// or https:// address of the folder the tiles go\n"
     "up to; the tiles are only the rounded corners, named for\n"
     "what they show, such as box-41-0000ff-top-left.png",
     [](MakeRequest& r, Text, Text v) { r.snippetBase = ParseBaseUrl(v); }},
    {"--help", "-h", "", None, Any, "show this text and exit (on Windows /? and -? too)", nullptr},
    {"--version", nullptr, "", None, Any, "show the version and licence and exit", nullptr},
    {"--width", nullptr, "PX", Free, Snippet,
     "the box's width; narrower screens shrink it (default\n"
     "600, at least 2N)",
     [](MakeRequest& r, Text o, Text v) { r.box.width = ParseWidth(o, v); }},
    {"--snippet-style", nullptr, "hybrid|images", Choice, Snippet,
     "hybrid: CSS rounded corners, the corner images for\n"
     "classic Outlook only; images: the images for every\n"
     "client (default hybrid)",
     [](MakeRequest& r, Text, Text v) { r.box.style = ParseSnippetStyle(v); }},
    {"--border", nullptr, "PX", Free, Snippet,
     "a border of PX pixels round the box, 1 to N - 1",
     [](MakeRequest& r, Text o, Text v) { r.box.borderWidth = ParseBorder(o, v); }},
    {"--border-colour", "--border-color", "COLOUR", Colour, Snippet,
     "the border's colour (default #000000)",
     [](MakeRequest& r, Text o, Text v) { r.box.borderColour = ParseColour(o, v); }},
    {"--round", nullptr, "LIST", Corners, Snippet,
     "the corners to round, all or a comma list of top-left,\n"
     "top-right, bottom-left and bottom-right; the others are\n"
     "square (default all)",
     [](MakeRequest& r, Text, Text v) { r.box.rounded = ParseRound(v); }},
    {"--preview", nullptr, "FILE", File, Snippet,
     "also write FILE, a page that shows the snippet with the\n"
     "tiles on disk as modern clients and classic Outlook\n"
     "draw it, without pictures and in dark mode, each on a\n"
     "light and on a dark background",
     [](MakeRequest& r, Text, Text v) { r.previewPath = PreviewPath(v); }},
};

bool Names(const MakeOption& option, const std::string& name) {
    return name == option.name || (option.alias != nullptr && name == option.alias);
}

// A question about the program is answered whatever else the line holds.
bool AnswerAQuestion(const std::vector<std::string>& arguments, MakeRequest& request) {
    const ProgramQuestion question = FirstQuestion(arguments);
    request.help = question == ProgramQuestion::Help;
    request.version = question == ProgramQuestion::Version;
    return question != ProgramQuestion::None;
}

// What the line gave beyond the values themselves.
struct Given {
    bool format = false;
    std::string snippetOnlyOption;  // the first given
};

// One option, as --option VALUE or --option=VALUE, at arguments[i]; i moves
// past its value.
void ReadOption(const std::vector<std::string>& arguments, std::size_t& i, MakeRequest& request, Given& given) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    const MakeOption* known = std::find_if(std::begin(kOptions), std::end(kOptions),
                                           [&](const MakeOption& o) { return Names(o, option); });
    if (known == std::end(kOptions)) Refuse("unknown option " + option);
    // A question with a value, as --help=x; a question alone is answered first.
    if (known->read == nullptr) Refuse(option + " takes no value");
    if (equals == std::string::npos && i + 1 == arguments.size()) {
        Refuse(MissingValueProblem(option, known->value == OptionValue::Colour));
    }
    const std::string value = equals != std::string::npos ? argument.substr(equals + 1) : arguments[++i];
    known->read(request, option, value);
    given.format = given.format || option == "--format";
    if (known->group == OptionGroup::Snippet && given.snippetOnlyOption.empty()) given.snippetOnlyOption = option;
}

Given ReadArguments(const std::vector<std::string>& arguments, MakeRequest& request) {
    Given given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument.starts_with("-") && argument != "-") {
            ReadOption(arguments, i, request, given);
        } else if (!request.pagePath.empty()) {
            Refuse("only one PAGE may be given");
        } else {
            request.pagePath = PagePath(argument);
        }
    }
    if (request.pagePath.empty()) Refuse("no PAGE given");
    return given;
}

// The checks of values that options given in any order decide together.
void CheckTogether(const MakeRequest& request, const Given& given) {
    if (request.snippetBase) {
        RefuseABoxTileName(request.pagePath, request.box);
    } else {
        RefuseATileName(request.pagePath, request.settings.format);
    }
    if (TilePixels(request.settings) > kMaxCornerPixels) {
        // Tiles are the size times the density, and no larger than 116.
        Refuse("--size takes at most " + std::to_string(kMaxCornerPixels / request.settings.density) +
               " pixels at --density " + std::to_string(request.settings.density) + ", not \"" +
               std::to_string(request.settings.size.pixels) + "\"");
    }
    CheckTheBox(request, given.snippetOnlyOption);
}

}  // namespace

std::span<const MakeOption> MakeOptions() { return kOptions; }

MakeRequest ParseMakeRequest(const std::vector<std::string>& arguments) {
    MakeRequest request;
    if (AnswerAQuestion(arguments, request)) return request;
    const Given given = ReadArguments(arguments, request);
    // The default format for a snippet's tiles is PNG: they go into e-mail,
    // where its transparent outside suits any background.
    if (request.snippetBase && !given.format) request.settings.format = TileFormat::Png;
    request.box.settings = request.settings;
    CheckTogether(request, given);
    return request;
}

}  // namespace orbelle
