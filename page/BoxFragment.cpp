#include "BoxFragment.h"

#include "BoxGrid.h"
#include "ColorToHtml.h"
#include "Snippet.h"

#include <string_view>

namespace orbelle {
namespace {

constexpr std::string_view kLine = "\r\n";
constexpr std::string_view kContent = "      <!-- your content here -->";
// Without it Outlook opens a text line's height in a small plain cell.
constexpr std::string_view kNoLineBox = "font-size:0;line-height:0;mso-line-height-rule:exactly";
constexpr std::string_view kTableAttributes =
    "role=\"presentation\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"";

std::string Attribute(std::string_view name, const std::string& value) {
    std::string text(1, ' ');
    text.append(name).append("=\"").append(value).append("\"");
    return text;
}

std::string SizeAttributes(int width, int height) {
    std::string text;
    if (width > 0) text += Attribute("width", std::to_string(width));
    if (height > 0) text += Attribute("height", std::to_string(height));
    return text;
}

std::string Pixels(int pixels) { return pixels == 0 ? "0" : std::to_string(pixels) + "px"; }

std::string ColourAttributes(Colour colour, std::string_view moreStyle) {
    const std::string html = ColorToHtml(colour);
    std::string style = "background-color:" + html;
    if (!moreStyle.empty()) style.append(";").append(moreStyle);
    return Attribute("bgcolor", html) + Attribute("style", style);
}

std::string PlainCell(Colour colour, int width, int height) {
    return "<td" + SizeAttributes(width, height) + ColourAttributes(colour, kNoLineBox) + ">&nbsp;</td>";
}

// An image's cell: no text line of its own, and exactly the image's height
// for the line the image stands on, since Outlook crops an inline image to
// its line's height and would show none of it at a line height of 0.
std::string ImageLineBox(int pixels) {
    return "font-size:0;line-height:" + Pixels(pixels) + ";mso-line-height-rule:exactly";
}

std::string ImageCell(const std::string& address, int pixels, int columns, int rows) {
    std::string spans;
    if (columns > 1) spans += Attribute("colspan", std::to_string(columns));
    if (rows > 1) spans += Attribute("rowspan", std::to_string(rows));
    const std::string size = SizeAttributes(pixels, pixels);
    return "<td" + spans + size + Attribute("style", ImageLineBox(pixels)) + "><img" +
           Attribute("src", EscapeForAttribute(address)) + size +
           " border=\"0\" alt=\"\" style=\"display:block\"></td>";
}

// The tracks of BoxGrid.h and the number before the middle ones.
struct GridLayout {
    std::vector<GridTrack> columns, rows;
    int left, top;

    explicit GridLayout(const EmailBox& box)
        : columns(ColumnsOf(box)), rows(RowsOf(box)), left(TracksBefore(columns)), top(TracksBefore(rows)) {}
    const GridTrack& Column(int c) const { return columns[std::size_t(c)]; }
    const GridTrack& Row(int r) const { return rows[std::size_t(r)]; }
};

// The corner whose band holds a slot off the middle row and column.
BoxCorner CornerAt(const GridLayout& grid, int r, int c) {
    if (r < grid.top) return c < grid.left ? BoxCorner::TopLeft : BoxCorner::TopRight;
    return c < grid.left ? BoxCorner::BottomLeft : BoxCorner::BottomRight;
}

// A rounded corner is one image over its band's slots: written at the
// band's first slot, nothing at the others, which it spans.
std::string RoundedCornerSlot(const EmailBox& box, const GridLayout& grid, int r, int c,
                              const TileAddress& tileAddress) {
    const bool atTop = r < grid.top, atLeft = c < grid.left;
    if (r != (atTop ? 0 : grid.top + 1) || c != (atLeft ? 0 : grid.left + 1)) return "";
    const BoxCorner corner = CornerAt(grid, r, c);
    return "    " +
           ImageCell(tileAddress(corner), box.settings.size.pixels, atLeft ? grid.left : TracksAfter(grid.columns),
                     atTop ? grid.top : TracksAfter(grid.rows)) +
           std::string(kLine);
}

// Any other slot but the content's: the border's colour where its row or
// column is the border's, else the box's.
std::string PlainSlot(const EmailBox& box, const GridLayout& grid, int r, int c, bool fluid) {
    const GridTrack &row = grid.Row(r), &column = grid.Column(c);
    const bool border = row.kind == Track::Border || column.kind == Track::Border;
    const int width = column.kind == Track::Middle && fluid ? 0 : column.pixels;
    return "    " +
           PlainCell(border ? box.borderColour : box.settings.boxColour, width, row.kind == Track::Middle ? 0 : row.pixels) +
           std::string(kLine);
}

// The table of BoxGrid.h, in two halves round the content; fluid leaves the
// middle column's width to the table's.
struct GridText {
    std::string beforeContent, afterContent;
};

GridText Grid(const EmailBox& box, const TileAddress& tileAddress, bool fluid) {
    const GridLayout grid(box);
    GridText text;
    std::string* out = &text.beforeContent;
    for (int r = 0; r < int(grid.rows.size()); ++r) {
        out->append("  <tr>").append(kLine);
        for (int c = 0; c < int(grid.columns.size()); ++c) {
            const bool middleRow = grid.Row(r).kind == Track::Middle;
            const bool middleColumn = grid.Column(c).kind == Track::Middle;
            if (middleRow && middleColumn) {
                const int width = fluid ? 0 : grid.Column(c).pixels;
                *out += "    <td" + SizeAttributes(width, 0) + ColourAttributes(box.settings.boxColour, "") +
                        " valign=\"top\">" + std::string(kLine);
                out = &text.afterContent;
                out->append("    </td>").append(kLine);
            } else if (!middleRow && !middleColumn && box.IsRounded(CornerAt(grid, r, c))) {
                *out += RoundedCornerSlot(box, grid, r, c, tileAddress);
            } else {
                *out += PlainSlot(box, grid, r, c, fluid);
            }
        }
        out->append("  </tr>").append(kLine);
    }
    return text;
}

std::string TableOpening(const std::string& width) {
    return "<table " + std::string(kTableAttributes) + Attribute("width", width) +
           " style=\"border-collapse:collapse\">" + std::string(kLine);
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) text.append(line).append(kLine);
    return text;
}

// What the box is, and the width its content has at most: the box's less
// the insets at its sides, for pictures and tables made to fit it.
std::string Heading(const EmailBox& box) {
    std::string heading = "<!-- Rounded box from Orbelle: " + std::to_string(box.settings.size.pixels) +
                          " pixel corners in " + ColorToHtml(box.settings.boxColour);
    if (box.borderWidth > 0) {
        heading += ", a " + std::to_string(box.borderWidth) + " pixel border in " + ColorToHtml(box.borderColour);
    }
    const BoxInsets insets = InsetsOf(box);
    return heading + ", at most " + std::to_string(box.width) + " pixels wide, its content at most " +
           std::to_string(box.width - insets.left - insets.right) + ". -->" + std::string(kLine);
}

// A CSS value of four sides or corners, one value when they are alike.
std::string FourSides(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    if (a == b && b == c && c == d) return a;
    return a + " " + b + " " + c + " " + d;
}

// The one element that carries the box in clients that draw CSS corners.
// Its overflow keeps the content's margins inside it, where a side without
// padding would let them through to the page, and clips content wider than
// the box to its rounded outline.
std::string ModernBoxStyle(const EmailBox& box) {
    const BoxInsets insets = InsetsOf(box);
    const int n = box.settings.size.pixels, border = box.borderWidth;
    std::string style = "max-width:" + Pixels(box.width - insets.left - insets.right) +
                        ";background-color:" + ColorToHtml(box.settings.boxColour);
    if (border > 0) style += ";border:" + Pixels(border) + " solid " + ColorToHtml(box.borderColour);
    const auto radius = [&](BoxCorner corner) { return Pixels(box.IsRounded(corner) ? n : 0); };
    // CSS order: top-left, top-right, bottom-right, bottom-left.
    style += ";border-radius:" + FourSides(radius(BoxCorner::TopLeft), radius(BoxCorner::TopRight),
                                           radius(BoxCorner::BottomRight), radius(BoxCorner::BottomLeft));
    return style + ";padding:" + FourSides(Pixels(insets.top - border), Pixels(insets.right - border),
                                           Pixels(insets.bottom - border), Pixels(insets.left - border)) +
           ";overflow:hidden";
}

std::string Hybrid(const EmailBox& box, const TileAddress& tileAddress) {
    const GridText grid = Grid(box, tileAddress, false);
    const std::string div = "<div style=\"" + ModernBoxStyle(box) + "\">";
    return Heading(box) + Lines({"<!--[if mso]>"}) + TableOpening(std::to_string(box.width)) + grid.beforeContent +
           Lines({"<![endif]-->", "<!--[if !mso]><!-->", div, "<!--<![endif]-->", kContent,
                  "<!--[if !mso]><!-->", "</div>", "<!--<![endif]-->", "<!--[if mso]>"}) +
           grid.afterContent + Lines({"</table>", "<![endif]-->"});
}

std::string Images(const EmailBox& box, const TileAddress& tileAddress) {
    const GridText grid = Grid(box, tileAddress, true);
    const std::string outlookWidth = "<table " + std::string(kTableAttributes) +
                                     Attribute("width", std::to_string(box.width)) + "><tr><td>";
    return Heading(box) + Lines({"<!--[if mso]>", outlookWidth, "<![endif]-->"}) +
           Lines({"<div style=\"max-width:" + Pixels(box.width) + "\">"}) + TableOpening("100%") +
           grid.beforeContent + Lines({kContent}) + grid.afterContent +
           Lines({"</table>", "</div>", "<!--[if mso]>", "</td></tr></table>", "<![endif]-->"});
}

}  // namespace

std::string BoxFragment(const EmailBox& box, const TileAddress& tileAddress) {
    return box.style == SnippetStyle::Hybrid ? Hybrid(box, tileAddress) : Images(box, tileAddress);
}

}  // namespace orbelle
