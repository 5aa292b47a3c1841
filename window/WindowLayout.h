#pragma once

#include "Colour.h"
#include "CornerSize.h"
#include "Settings.h"

#include <array>
#include <string>
#include <string_view>

namespace orbelle {

// The main window as both toolkits show it, described once: every control's
// place in pixels at 96 DPI, its text, its key, the name a screen reader
// speaks and the description it reads, the fonts, the skin's colours and the
// settings the window starts with. The Qt window (app/) and the Windows
// window (win32/) only turn it into their own controls, so that the two
// cannot drift apart.

struct Place {
    int left;
    int top;
    int width;
    int height;
};

// A key that the window takes wherever the focus is, for what it otherwise
// offers only to the mouse: the pencil buttons take no focus and the links
// are no tab stops. No control of the window has a mnemonic, so none of the
// keys is taken.
struct Key {
    enum class Modifier { Alt, Control };
    Modifier modifier;
    char letter;  // 'A' to 'Z'
};

// "Alt+B" or "Ctrl+Q", as both desktops write a key.
std::string KeyName(Key key);

struct Font {
    std::string_view family;
    int pixels;  // the character height
    bool bold;
    bool underline;
};

enum class FontKind { Window, Bold, Link, Banner };

// One line of text, as wide and high as its text in its font.
struct TextLine {
    int left;
    int top;
    std::string_view text;
    FontKind font;
};

// A preview set's grid of cells: where its top-left cell is, how far apart
// the cells are, and how big each is (a tile of its corner size).
struct PreviewGrid {
    int left;
    int top;
    int step;
    int size;
};

// A colour's label, its swatch and the pencil button that opens the colour
// dialog for it. The pencil takes no focus: its key stands in for the Tab
// key.
struct ColourChoice {
    TextLine label;
    Place swatch;
    std::string_view swatchName;
    Place picker;
    std::string_view pickerName;
    Key key;
};

struct SizeButton {
    Place place;
    std::string_view caption;
    CornerSize size;
};

// The skin: faces, edges and a blue accent, shared by the main window, its
// dialogs and its boxes.
struct Skin {
    Colour face;
    Colour text;
    Colour shadow;  // the etched frame's dark edge, and the buttons' border
    Colour highlight;
    Colour link;
    // The buttons' faces, a gradient from top to bottom.
    Colour buttonTop;
    Colour buttonBottom;
    Colour hoverTop;
    Colour hoverBottom;
    Colour hoverBorder;
    Colour pressedTop;
    Colour pressedBottom;
    // The focused button's border, the selected size's dot and a selection.
    Colour accent;
    Colour indicatorBorder;  // the size buttons' circles
    Colour field;            // text fields, lists and the circles' inside
};

struct WindowLayout {
    int width;
    int height;
    Settings start;
    Skin skin;
    // The window's own font; the bold and link fonts are it, bold or
    // underlined.
    Font windowFont;
    Font bannerFont;

    // The white banner reaches past the window's left, top and right edges:
    // only its bottom outline shows, a black line at y = banner.top +
    // banner.height - 1.
    Place banner;
    std::string_view bannerName;
    TextLine title;
    TextLine tagline;
    Place logo;
    std::string_view logoName;
    // The instructions from top to bottom.
    std::array<TextLine, 4> instructions;

    ColourChoice background;
    ColourChoice boxColour;

    TextLine previewLabel;
    // The square in the background colour, and the etched frame over its
    // edge, one pixel larger each way.
    Place preview;
    std::string_view previewName;
    Place previewFrame;
    std::string_view previewFrameName;
    std::string_view centreName;
    PreviewGrid largeGrid;
    PreviewGrid smallGrid;

    TextLine sizeLabel;
    std::array<SizeButton, 2> sizes;

    Place createButton;
    std::string_view createCaption;
    std::string_view createDescription;

    // The link with the site's name and slogan, then the one above it; both
    // open the promoted site and share one key.
    std::array<TextLine, 2> links;
    Key linkKey;
    // Closes the window, which ends the program.
    Key quitKey;

    const PreviewGrid& GridOf(CornerSize size) const {
        return size == CornerSize::Large ? largeGrid : smallGrid;
    }
    Font FontOf(FontKind kind) const;
};

// The window as the programs show it.
const WindowLayout& MainWindowLayout();

// The texts made from the layout that both windows give: a tooltip names
// the key after what the control does, "Choose the background color
// (Alt+B)"; a description names the key alone, "Shortcut: Alt+B".
std::string ToolTip(std::string_view what, Key key);
std::string KeyDescription(Key key);
// What a screen reader reads of a link, and its tooltip: the address.
std::string LinkDescription(Key key);
std::string LinkToolTip(Key key);
// "41 by 41 pixels": the size of one tile of the corner size.
std::string TileSizeText(CornerSize size);
// "Corner tiles of 41 by 41 pixels", a size button's description.
std::string SizeDescription(CornerSize size);

}  // namespace orbelle
