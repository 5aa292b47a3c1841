#include "WindowLayout.h"

#include "Promotion.h"

namespace orbelle {

namespace {

// A colour written as the skin's web colours are, 0xRRGGBB.
constexpr Colour Web(std::uint32_t rgb) {
    return MakeColour(std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb));
}

constexpr Key kAlt(char letter) { return {Key::Modifier::Alt, letter}; }

const WindowLayout kLayout{
    .width = 402,
    .height = 390,
    .start = {},
    .skin = {.face = Web(0xe4e7ec),
             .text = Web(0x1b2330),
             .shadow = Web(0x8a97ab),
             .highlight = Web(0xffffff),
             .link = Web(0x0000ff),
             .buttonTop = Web(0xfbfcfe),
             .buttonBottom = Web(0xd5dce7),
             .hoverTop = Web(0xffffff),
             .hoverBottom = Web(0xe1e8f3),
             .hoverBorder = Web(0x4a78c2),
             .pressedTop = Web(0xc9d2e0),
             .pressedBottom = Web(0xe4e9f1),
             .accent = Web(0x2f6fd0),
             .indicatorBorder = Web(0x6b7a90),
             .field = Web(0xffffff)},
    .windowFont = {"MS Sans Serif", 11, false, false},
    .bannerFont = {"Arial Black", 21, false, false},
    .banner = {-8, -8, 681, 65},
    .bannerName = "Banner",
    .title = {16, 8, "Orbelle", FontKind::Banner},
    .tagline = {16, 36, "Create quick corners for your tables!", FontKind::Window},
    .logo = {344, 0, 57, 49},
    .logoName = "Orbelle logo",
    .instructions = {{
        {16, 72, "Now you can create rounded corners for your tables in just seconds.",
         FontKind::Window},
        {16, 88, "Simply select the background color of your web page", FontKind::Window},
        {16, 104, "Then select the color that you want your corners - check that it looks good  ",
         FontKind::Window},
        {16, 120, "in the preview then select the \"Create corners\" button.", FontKind::Window},
    }},
    .background = {.label = {32, 152, "Background color:", FontKind::Bold},
                   .swatch = {32, 168, 73, 20},
                   .swatchName = "Background color",
                   .picker = {112, 168, 25, 20},
                   .pickerName = "Choose the background color",
                   .key = kAlt('B')},
    .boxColour = {.label = {32, 208, "Corner and side color:", FontKind::Bold},
                  .swatch = {32, 224, 73, 20},
                  .swatchName = "Corner and side color",
                  .picker = {112, 224, 25, 20},
                  .pickerName = "Choose the corner and side color",
                  .key = kAlt('C')},
    .previewLabel = {216, 152, "Preview", FontKind::Bold},
    .preview = {216, 168, 152, 152},
    .previewName = "Preview",
    .previewFrame = {216, 168, 153, 153},
    .previewFrameName = "Preview frame",
    .centreName = "Center of the preview",
    .largeGrid = {232, 184, 40, 41},
    .smallGrid = {256, 208, 24, 25},
    .sizeLabel = {32, 264, "Corner size:", FontKind::Bold},
    .sizes = {{{{32, 280, 49, 17}, "Large", CornerSize::Large},
               {{96, 280, 49, 17}, "Small", CornerSize::Small}}},
    .createButton = {32, 312, 137, 25},
    .createCaption = "Create corners",
    .createDescription = "Saves a page and its eight tiles into a folder you choose",
    .links = {{{32, 368, kPromotionLinkText, FontKind::Link},
               {32, 352, "Want to Make Money Online?", FontKind::Link}}},
    .linkKey = kAlt('L'),
    .quitKey = {Key::Modifier::Control, 'Q'},
};

}  // namespace

const WindowLayout& MainWindowLayout() { return kLayout; }

Font WindowLayout::FontOf(FontKind kind) const {
    Font font = kind == FontKind::Banner ? bannerFont : windowFont;
    font.bold = font.bold || kind == FontKind::Bold;
    font.underline = font.underline || kind == FontKind::Link;
    return font;
}

std::string KeyName(Key key) {
    return (key.modifier == Key::Modifier::Alt ? "Alt+" : "Ctrl+") + std::string(1, key.letter);
}

std::string ToolTip(std::string_view what, Key key) {
    return std::string(what) + " (" + KeyName(key) + ")";
}

std::string KeyDescription(Key key) { return "Shortcut: " + KeyName(key); }

std::string LinkDescription(Key key) {
    return std::string("Opens ") + kPromotionalAddress + " in your browser. " + KeyDescription(key);
}

std::string LinkToolTip(Key key) { return ToolTip(kPromotionalAddress, key); }

std::string TileSizeText(CornerSize size) {
    const std::string pixels = std::to_string(size.pixels);
    return pixels + " by " + pixels + " pixels";
}

std::string SizeDescription(CornerSize size) { return "Corner tiles of " + TileSizeText(size); }

}  // namespace orbelle
