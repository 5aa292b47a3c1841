#include "BoxFragment.h"
#include "ColorToHtml.h"
#include "CreateCorners.h"
#include "DarkModeColours.h"
#include "ReadableText.h"
#include "Snippet.h"
#include "TestSupport.h"
#include "PageText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace orbelle::test {
namespace {

const std::string kSource = ORBELLE_SOURCE_DIR;

std::string Fixture(const std::string& name) { return ReadText(kSource + "/tests/fixtures/" + name); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One corner's tile name, as the box's names give it.
std::string TileName(const EmailBox& box, BoxCorner corner) { return BoxTileNamesOf(box)[std::size_t(corner)]; }

// An attribute's value with its quotes, as the pages write it.
std::string Quoted(std::string value) {
    value.insert(value.begin(), '"');
    value.push_back('"');
    return value;
}

const Colour kBackground = MakeColour(0x12, 0x34, 0x56);
const Colour kCorner = MakeColour(0xAB, 0xCD, 0xEF);

// The program's own page is the built-in one's shape: at 41 and 25 with PNG
// tiles it differs only in the tiles' names and the body's colour.
TEST(OwnPage, IsTheBuiltInPageWithPngNamesAndTheBackgroundOnTheBody) {
    const std::pair<CornerSize, const char*> cases[] = {
        {CornerSize::Large, "page-large-123456-ABCDEF.html"},
        {CornerSize::Small, "page-small-123456-ABCDEF.html"},
    };
    for (const auto& [size, fixture] : cases) {
        const std::string expected =
            Replaced(Replaced(Fixture(fixture), ".jpg\"", ".png\""), "<body bgcolor=#FFFFFF>", "<body bgcolor=#123456>");
        EXPECT_EQ(PageText({kBackground, kCorner, size, 1, TileFormat::Png}), expected) << fixture;
        EXPECT_EQ(PageText({kBackground, kCorner, size, 2, TileFormat::Png}), expected) << fixture;
    }
}

// Other sizes: the Large page with the corner size in place of 41, and the
// middle row's and table's heights on the line through the built-in pages'
// (152 and 231 at 41, 113 and 192 at 25), the row never above its 154-pixel
// side images, and the bottom row's 19 never above the corner size.
TEST(OwnPage, TakesTheCornerSizeWhereTheBuiltInPagesHaveTheirs) {
    struct Case {
        int pixels;
        TileFormat format;
        const char* middle;
        const char* table;
    };
    const Case cases[] = {
        {4, TileFormat::Jpeg, "62", "141"},    {8, TileFormat::Png, "72", "151"},
        {12, TileFormat::Jpeg, "81", "160"},   {16, TileFormat::Png, "91", "170"},
        {30, TileFormat::Jpeg, "125", "204"},  {33, TileFormat::Png, "133", "212"},
        {42, TileFormat::Png, "154", "233"},
        {43, TileFormat::Png, "154", "233"},   {58, TileFormat::Png, "154", "233"},
        {116, TileFormat::Jpeg, "154", "233"},
    };
    const std::string large = Fixture("page-large-123456-ABCDEF.html");
    for (const Case& c : cases) {
        std::string expected = Replaced(large, "<body bgcolor=#FFFFFF>", "<body bgcolor=#123456>");
        expected = Replaced(expected, Quoted("41"), Quoted(std::to_string(c.pixels)));
        expected = Replaced(expected, Quoted("152"), Quoted(c.middle));
        expected = Replaced(expected, Quoted("231"), Quoted(c.table));
        if (c.format == TileFormat::Png) expected = Replaced(expected, ".jpg\"", ".png\"");
        if (c.pixels < 19) {
            // The third row, of the bottom tiles; not the empty one below it.
            std::size_t third = 0;
            for (int row = 0; row < 3; ++row) third = expected.find("<tr>", third + 1);
            const std::size_t fourth = expected.find("<tr>", third + 1);
            expected.replace(third, fourth - third,
                             Replaced(expected.substr(third, fourth - third), Quoted("19"),
                                      Quoted(std::to_string(c.pixels))));
        }
        EXPECT_EQ(PageText({kBackground, kCorner, CornerSize{c.pixels}, 1, c.format}), expected) << c.pixels;
    }
}

TEST(OwnPage, OnlyLargeAndSmallJpegPagesAreBuiltIn) {
    EXPECT_TRUE(HasBuiltInPage({.size = CornerSize::Large}));
    EXPECT_TRUE(HasBuiltInPage({.size = CornerSize::Small, .density = 2}));
    EXPECT_FALSE(HasBuiltInPage({.size = CornerSize{40}}));
    EXPECT_FALSE(HasBuiltInPage({.size = CornerSize::Large, .format = TileFormat::Png}));
}

TEST(BaseUrl, AcceptsAbsoluteHttpAddressesWithAHost) {
    for (const char* url : {"http://example.com", "https://example.com/", "HTTPS://Example.COM/mail/img",
                            "https://cdn.example.com:8443/a/b/", "https://cdn-images.example.com/mail/",
                            "http://my-host-2.example:65535/", "http://192.0.2.7/x", "http://[2001:db8::1]:80/x",
                            "https://example.com/a%20b/&c=\"d'<e>"}) {
        EXPECT_EQ(BaseUrlProblem(url), "") << url;
    }
}

TEST(BaseUrl, RefusesWhatIsNotAFolderOnAWebServer) {
    const std::string absolute = "an absolute http:// or https:// address";
    const std::string host = "an address with a host";
    const std::string plain = "an address without spaces, control characters or non-ASCII letters (write them as %XX)";
    const std::string folder = "a folder's address, without a query, fragment or backslash (? # \\)";
    const std::pair<std::string, std::string> cases[] = {
        {"", absolute},
        {"example.com/img", absolute},
        {"/img/", absolute},
        {"//example.com/img", absolute},
        {"ftp://example.com/", absolute},
        {"file:///home/me/", absolute},
        {"javascript:alert(1)//", absolute},
        {"https:example.com", absolute},
        {"https://", host},
        {"https:///img", host},
        {"https://:80/img", host},
        {"https://exa_mple.com/", host},
        {"https://[::1/", host},
        {"https://[zz]/", host},
        {"https://me:secret@example.com/", "an address without a user name or password"},
        {"https://example.com:http/", "an address whose port is a number"},
        {"https://example.com:/", "an address whose port is a number"},
        {"https://example.com:123456/", "an address whose port is a number"},
        {"https://example.com:65536/", "an address whose port is a number"},
        {"https://cdn-images.example.com:100000/mail/", "an address whose port is a number"},
        {"https://[::1]x/", "an address whose port is a number"},
        {"https://example.com/a b/", plain},
        {"https://example.com/\t", plain},
        {"https://example.com/\x7F", plain},
        {"https://exampl\xC3\xA9.com/", plain},
        {"https://example.com/img?v=2", folder},
        {"https://example.com/#top", folder},
        {"https://example.com\\img", folder},
    };
    for (const auto& [url, problem] : cases) EXPECT_EQ(BaseUrlProblem(url), problem) << url;
}

TEST(BaseUrl, JoinsWithOneSlashAndEscapesForTheAttribute) {
    const std::pair<const char*, const char*> joins[] = {
        {"https://example.com", "https://example.com/side1.png"},
        {"https://example.com/", "https://example.com/side1.png"},
        {"https://example.com/img//", "https://example.com/img/side1.png"},
    };
    for (const auto& [base, url] : joins) EXPECT_EQ(TileUrl(base, "side1.png"), url) << base;
    EXPECT_EQ(EscapeForAttribute("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&#39;f");
    EXPECT_EQ(EscapeForAttribute("https://example.com/a%20b"), "https://example.com/a%20b");
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
    return count;
}

// What stands between two marks, each pair removed or opened.
std::string WithoutBetween(std::string text, const std::string& open, const std::string& close) {
    for (std::size_t at; (at = text.find(open)) != std::string::npos;) {
        const std::size_t end = text.find(close, at + open.size());
        if (end == std::string::npos) break;
        text.erase(at, end + close.size() - at);
    }
    return text;
}

// The fragment as clients that draw CSS read it, and as classic Outlook does.
std::string ModernReading(const std::string& snippet) { return WithoutBetween(snippet, "<!--[if mso]>", "<![endif]-->"); }
std::string ClassicReading(const std::string& snippet) {
    const std::string opened = WithoutBetween(snippet, "<!--[if !mso]><!-->", "<!--<![endif]-->");
    return Replaced(Replaced(opened, "<!--[if mso]>", ""), "<![endif]-->", "");
}

std::map<std::string, std::string> AttributesOf(const std::string& tag) {
    static const std::regex attribute(R"re(([a-z-]+)="([^"]*)")re");
    std::map<std::string, std::string> attributes;
    for (auto m = std::sregex_iterator(tag.begin(), tag.end(), attribute); m != std::sregex_iterator(); ++m) {
        attributes[(*m)[1]] = (*m)[2];
    }
    return attributes;
}

int Number(const std::map<std::string, std::string>& attributes, const std::string& name, int otherwise) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? otherwise : std::stoi(found->second);
}

// The content's row: as high as the content itself, or higher when a side
// cell is taller (as Outlook may make a cell of one &nbsp;).
struct ContentHeight {
    int row, text;
};

// A plain cell's colour, given twice, since some clients keep only the
// bgcolor attribute and others only the CSS: '?' when the two differ or one
// is missing.
char CellPaint(const std::map<std::string, std::string>& attributes, Colour border, Colour fill) {
    static const std::regex css("background-color:(#[0-9A-F]{6})");
    std::smatch m;
    const std::string style = attributes.contains("style") ? attributes.at("style") : "";
    const std::string fromCss = std::regex_search(style, m, css) ? m[1].str() : "";
    const std::string fromAttribute = attributes.contains("bgcolor") ? attributes.at("bgcolor") : "";
    if (fromCss.empty() && fromAttribute.empty()) return '.';
    if (fromCss != fromAttribute) return '?';
    return fromCss == ColorToHtml(border) ? 'K' : fromCss == ColorToHtml(fill) ? 'C' : '?';
}

// The innermost table round the content, laid out as a browser lays out a
// table of fixed sizes, drawn one character to a CSS pixel: 'K' the border's
// colour, 'C' the box's, '.' no colour, '1' to '4' the corner images in
// BoxCorner order, 'T' the content's text; the content row height.row high,
// its text height.text high where its cell's vertical alignment puts it, a
// middle column without a width as wide as the table's width leaves. The
// table must collapse its cells' borders, as Outlook otherwise opens gaps
// between them; every cell must fit its slots exactly and every slot be
// filled once.
std::vector<std::string> DrawnTable(const std::string& reading, int tableWidth, ContentHeight height, Colour border,
                                    Colour fill) {
    const std::size_t content = reading.find("<!-- your content here -->");
    const std::size_t start = reading.rfind("<table", content);
    const std::string table = reading.substr(start, reading.find("</table>", content) - start);
    const auto tableAttributes = AttributesOf(table.substr(0, table.find('>')));
    EXPECT_EQ(tableAttributes.at("style"), "border-collapse:collapse") << "gaps between the cells in Outlook";
    for (const char* none : {"border", "cellpadding", "cellspacing"}) EXPECT_EQ(tableAttributes.at(none), "0") << none;
    struct Cell {
        int row, column, rows, columns, width, height;
        char paint;
        bool content, atTop;
    };
    std::vector<Cell> cells;
    std::vector<std::vector<bool>> taken;
    static const std::regex cellPattern(R"re(<td([^>]*)>([\s\S]*?)</td>)re");
    int row = -1;
    for (std::size_t at = 0; (at = table.find("<tr>", at)) != std::string::npos; ++at) {
        ++row;
        taken.resize(std::size_t(row) + 1);
        const std::string line = table.substr(at, table.find("</tr>", at) - at);
        int column = 0;
        for (auto m = std::sregex_iterator(line.begin(), line.end(), cellPattern); m != std::sregex_iterator(); ++m) {
            const auto attributes = AttributesOf((*m)[1]);
            const std::string inside = (*m)[2];
            char paint = CellPaint(attributes, border, fill);
            for (const BoxCorner corner : kBoxCorners) {
                if (inside.find(std::string("-") + BoxCornerName(corner) + ".") != std::string::npos) {
                    paint = char('1' + int(corner));
                }
            }
            const bool holdsContent = inside.find("<!-- your content here -->") != std::string::npos;
            Cell cell{row, 0, Number(attributes, "rowspan", 1), Number(attributes, "colspan", 1),
                      Number(attributes, "width", -1), Number(attributes, "height", -1), paint, holdsContent,
                      attributes.contains("valign") && attributes.at("valign") == "top"};
            auto& slots = taken[std::size_t(row)];
            while (column < int(slots.size()) && slots[std::size_t(column)]) ++column;
            cell.column = column;
            for (int r = row; r < row + cell.rows; ++r) {
                if (int(taken.size()) <= r) taken.resize(std::size_t(r) + 1);
                auto& marks = taken[std::size_t(r)];
                if (int(marks.size()) < column + cell.columns) marks.resize(std::size_t(column) + std::size_t(cell.columns));
                for (int c = column; c < column + cell.columns; ++c) {
                    EXPECT_FALSE(marks[std::size_t(c)]) << "two cells at row " << r << ", column " << c;
                    marks[std::size_t(c)] = true;
                }
            }
            column += cell.columns;
            cells.push_back(cell);
        }
    }
    // Track sizes from the cells of one track; the one left open takes the rest.
    std::size_t columnCount = 0;
    for (const auto& marks : taken) columnCount = std::max(columnCount, marks.size());
    std::vector<int> widths(columnCount, -1), heights(taken.size(), -1);
    for (const Cell& cell : cells) {
        if (cell.columns == 1 && cell.width >= 0) widths[std::size_t(cell.column)] = cell.width;
        if (cell.rows == 1) heights[std::size_t(cell.row)] = cell.height >= 0 ? cell.height : height.row;
    }
    int known = 0;
    for (const int width : widths) known += std::max(width, 0);
    for (int& width : widths) {
        if (width < 0) width = tableWidth - known;
    }
    std::vector<int> left(columnCount + 1, 0), top(taken.size() + 1, 0);
    for (std::size_t c = 0; c < columnCount; ++c) left[c + 1] = left[c] + widths[c];
    for (std::size_t r = 0; r < taken.size(); ++r) top[r + 1] = top[r] + heights[r];
    EXPECT_EQ(left.back(), tableWidth);
    std::vector<std::string> drawn(std::size_t(top.back()), std::string(std::size_t(left.back()), ' '));
    for (const Cell& cell : cells) {
        const int x0 = left[std::size_t(cell.column)], x1 = left[std::size_t(cell.column) + std::size_t(cell.columns)];
        const int y0 = top[std::size_t(cell.row)], y1 = top[std::size_t(cell.row) + std::size_t(cell.rows)];
        if (cell.width >= 0) {
            EXPECT_EQ(cell.width, x1 - x0) << "a cell's width at row " << cell.row;
        }
        if (cell.height >= 0) {
            EXPECT_EQ(cell.height, y1 - y0) << "a cell's height at row " << cell.row;
        }
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) drawn[std::size_t(y)][std::size_t(x)] = cell.paint;
        }
        if (!cell.content) continue;
        // A cell's content is in its middle unless it says otherwise.
        const int textTop = cell.atTop ? y0 : y0 + (y1 - y0 - height.text) / 2;
        for (int y = textTop; y < textTop + height.text; ++y) {
            for (int x = x0; x < x1; ++x) drawn[std::size_t(y)][std::size_t(x)] = 'T';
        }
    }
    for (const auto& marks : taken) {
        EXPECT_EQ(marks.size(), columnCount);
        EXPECT_TRUE(std::all_of(marks.begin(), marks.end(), [](bool filled) { return filled; }));
    }
    return drawn;
}

// The box as it should be, drawn as DrawnTable draws: the insets N at a side
// one of whose corners is rounded and the border's width elsewhere, the
// rounded corners N x N images, the border round the rest, the content's
// text at the top of the space inside the insets.
std::vector<std::string> ExpectedBox(const EmailBox& box, ContentHeight content) {
    const int n = box.settings.size.pixels, border = box.borderWidth;
    const auto inset = [&](BoxCorner a, BoxCorner b) { return box.IsRounded(a) || box.IsRounded(b) ? n : border; };
    const int top = inset(BoxCorner::TopLeft, BoxCorner::TopRight);
    const int bottom = inset(BoxCorner::BottomLeft, BoxCorner::BottomRight);
    const int left = inset(BoxCorner::TopLeft, BoxCorner::BottomLeft);
    const int right = inset(BoxCorner::TopRight, BoxCorner::BottomRight);
    const int width = box.width, height = top + content.row + bottom;
    std::vector<std::string> drawn(std::size_t(height), std::string(std::size_t(width), 'C'));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            char& pixel = drawn[std::size_t(y)][std::size_t(x)];
            if (x < border || y < border || x >= width - border || y >= height - border) pixel = 'K';
            if (x >= left && x < width - right && y >= top && y < top + content.text) pixel = 'T';
            const bool left = x < n, right = x >= width - n, above = y < n, below = y >= height - n;
            for (const BoxCorner corner : kBoxCorners) {
                const bool here = corner == BoxCorner::TopLeft      ? left && above
                                  : corner == BoxCorner::TopRight   ? right && above
                                  : corner == BoxCorner::BottomLeft ? left && below
                                                                    : right && below;
                if (here && box.IsRounded(corner)) pixel = char('1' + int(corner));
            }
        }
    }
    return drawn;
}

const Colour kBorder = MakeColour(0x20, 0x40, 0xA0);

EmailBox BoxOf(int pixels, int density, int border, const char* rounded, SnippetStyle style, int width = 600,
               TileFormat format = TileFormat::Png) {
    EmailBox box{.settings = {kBackground, kCorner, CornerSize{pixels}, density, format}, .width = width,
                 .borderWidth = border, .borderColour = kBorder, .style = style};
    for (std::size_t i = 0; i < 4; ++i) box.rounded[i] = rounded[i] == 'r';
    return box;
}

// Classic Outlook's table draws the box: its straight edges plain cells of
// the box's and the border's colours, each rounded corner one image of N x N,
// with any content height; in the images style every client reads it, at
// the box's width or narrower.
TEST(Snippet, ClassicOutlooksTableDrawsTheBoxWithImagesOnlyAtRoundedCorners) {
    const EmailBox boxes[] = {
        BoxOf(12, 1, 0, "rrrr", SnippetStyle::Hybrid),
        BoxOf(16, 2, 3, "rrrr", SnippetStyle::Hybrid),
        BoxOf(20, 1, 2, "rrss", SnippetStyle::Images),
        BoxOf(30, 1, 0, "srrs", SnippetStyle::Hybrid, 480),
        BoxOf(8, 2, 1, "ssss", SnippetStyle::Images, 300),
        BoxOf(58, 1, 57, "rssr", SnippetStyle::Hybrid, 116, TileFormat::Jpeg),
        BoxOf(4, 1, 0, "sssr", SnippetStyle::Images, 8),
    };
    for (const EmailBox& box : boxes) {
        const std::string snippet = SnippetText(box, BoxTileNamesOf(box), "https://example.com/mail/");
        const std::string name = TileName(box, BoxCorner::TopLeft);
        // No content, a line of one pixel, and 20 pixels beside a taller side.
        for (const ContentHeight content : {ContentHeight{0, 0}, {1, 1}, {260, 20}}) {
            const auto drawn = DrawnTable(ClassicReading(snippet), box.width, content, kBorder, kCorner);
            EXPECT_EQ(drawn, ExpectedBox(box, content)) << name << " with content " << content.row;
            if (box.style == SnippetStyle::Images) {
                EXPECT_EQ(DrawnTable(ModernReading(snippet), box.width, content, kBorder, kCorner), drawn) << name;
                // On a screen of half the width, a phone's for 600, the same
                // box narrower: only the middle column gives way.
                EmailBox narrow = box;
                narrow.width = std::max(2 * box.settings.size.pixels, box.width / 2);
                EXPECT_EQ(DrawnTable(ModernReading(snippet), narrow.width, content, kBorder, kCorner),
                          ExpectedBox(narrow, content))
                    << name << " at " << narrow.width;
            }
        }
    }
}

// Each image: its tile's absolute address, its size in CSS pixels at either
// density, and what Outlook needs to show a small image without a gap and
// uncropped: no text line in its cell, the line exactly the image's height
// (Outlook crops an inline image to its line, to nothing at a height of 0).
TEST(Snippet, CornerImagesCarryTheirAddressSizeAndWhatOutlookNeeds) {
    const EmailBox boxes[] = {
        BoxOf(16, 2, 0, "rrrr", SnippetStyle::Hybrid), BoxOf(41, 1, 2, "rsrs", SnippetStyle::Images),
        BoxOf(5, 1, 0, "srrr", SnippetStyle::Hybrid, 40, TileFormat::Jpeg)};
    static const std::regex cell(R"re(<td([^>]*)><img([^>]*)></td>)re");
    for (const EmailBox& box : boxes) {
        const std::string snippet = SnippetText(box, BoxTileNamesOf(box), "https://example.com/a&b\"c");
        const std::string n = std::to_string(box.settings.size.pixels);
        std::vector<std::string> sources;
        for (auto m = std::sregex_iterator(snippet.begin(), snippet.end(), cell); m != std::sregex_iterator(); ++m) {
            auto image = AttributesOf((*m)[2]);
            const auto cellAttributes = AttributesOf((*m)[1]);
            sources.push_back(image["src"]);
            EXPECT_EQ(image["width"], n);
            EXPECT_EQ(image["height"], n);
            EXPECT_EQ(image["border"], "0");
            EXPECT_EQ(image["style"], "display:block");
            EXPECT_NE(std::string((*m)[2]).find(" alt=\"\""), std::string::npos);
            EXPECT_EQ(cellAttributes.at("style"), "font-size:0;line-height:" + n + "px;mso-line-height-rule:exactly");
            EXPECT_EQ(cellAttributes.at("width"), n);
            EXPECT_EQ(cellAttributes.at("height"), n);
            EXPECT_FALSE(cellAttributes.contains("bgcolor")) << "the tile's outside shows the page";
        }
        std::vector<std::string> expected;
        for (const BoxCorner corner : kBoxCorners) {
            if (box.IsRounded(corner)) expected.push_back("https://example.com/a&amp;b&quot;c/" + TileName(box, corner));
        }
        EXPECT_EQ(sources, expected);
        EXPECT_EQ(Count(snippet, "<img"), expected.size());
    }
}

// Hybrid: every other client reads one element with the box's colour, the
// border as a CSS border, each corner's radius, and the insets as padding
// inside the border, at most box.width wide with them, its overflow hidden;
// no image, no table.
TEST(Snippet, HybridGivesOtherClientsOneElementWithBorderRadius) {
    struct Case {
        EmailBox box;
        const char* style;
    };
    const Case cases[] = {
        {BoxOf(12, 1, 0, "rrrr", SnippetStyle::Hybrid),
         "max-width:576px;background-color:#ABCDEF;border-radius:12px;padding:12px;overflow:hidden"},
        {BoxOf(16, 2, 3, "rrrr", SnippetStyle::Hybrid),
         "max-width:568px;background-color:#ABCDEF;border:3px solid #2040A0;border-radius:16px;padding:13px;"
         "overflow:hidden"},
        {BoxOf(20, 1, 2, "rrss", SnippetStyle::Hybrid, 320),
         "max-width:280px;background-color:#ABCDEF;border:2px solid #2040A0;border-radius:20px 20px 0 0;"
         "padding:18px 18px 0 18px;overflow:hidden"},
        {BoxOf(30, 1, 0, "srrs", SnippetStyle::Hybrid, 480),
         "max-width:420px;background-color:#ABCDEF;border-radius:0 30px 0 30px;padding:30px;overflow:hidden"},
        // Square on the right: each side's padding from its own inset, as
        // Outlook's table has it (18px 0 18px 18px).
        {BoxOf(20, 1, 2, "rsrs", SnippetStyle::Hybrid),
         "max-width:578px;background-color:#ABCDEF;border:2px solid #2040A0;border-radius:20px 0 0 20px;"
         "padding:18px 0 18px 18px;overflow:hidden"},
        {BoxOf(10, 1, 0, "ssss", SnippetStyle::Hybrid, 100),
         "max-width:100px;background-color:#ABCDEF;border-radius:0;padding:0;overflow:hidden"},
    };
    for (const Case& c : cases) {
        const std::string snippet = SnippetText(c.box, BoxTileNamesOf(c.box), "https://example.com/");
        const std::string modern = ModernReading(snippet);
        EXPECT_EQ(Count(modern, "<div style=\"" + std::string(c.style) + "\">"), 1u) << modern;
        EXPECT_EQ(Count(modern, "<div"), 1u);
        EXPECT_EQ(Count(modern, "<table"), 0u);
        EXPECT_EQ(Count(modern, "<img"), 0u);
        EXPECT_EQ(Count(ClassicReading(snippet), "<div"), 0u);
        EXPECT_EQ(Count(ClassicReading(snippet), "border-radius"), 0u);
    }
}

// The fragment's first line says what the box is, in its colours, and how
// wide the content inside the insets may be.
TEST(Snippet, OpensWithACommentThatSaysWhatTheBoxIsAndTheContentsWidth) {
    const std::pair<EmailBox, const char*> cases[] = {
        {BoxOf(12, 1, 0, "rrrr", SnippetStyle::Hybrid),
         "12 pixel corners in #ABCDEF, at most 600 pixels wide, its content at most 576."},
        {BoxOf(16, 2, 3, "rrrr", SnippetStyle::Images, 480),
         "16 pixel corners in #ABCDEF, a 3 pixel border in #2040A0, at most 480 pixels wide, its content at most 448."},
        {BoxOf(20, 1, 2, "rsrs", SnippetStyle::Hybrid),
         "20 pixel corners in #ABCDEF, a 2 pixel border in #2040A0, at most 600 pixels wide, its content at most 578."},
        {BoxOf(10, 1, 4, "ssss", SnippetStyle::Images, 100),
         "10 pixel corners in #ABCDEF, a 4 pixel border in #2040A0, at most 100 pixels wide, its content at most 92."},
    };
    for (const auto& [box, says] : cases) {
        const std::string snippet = SnippetText(box, BoxTileNamesOf(box), "https://example.com/");
        EXPECT_EQ(snippet.substr(0, snippet.find("\r\n")),
                  "<!-- Rounded box from Orbelle: " + std::string(says) + " -->");
    }
}

// Written once for both readings, the content's place is in each; lines end
// in CR LF; the page's colour never reaches a message but in JPEG tiles' names.
TEST(Snippet, ContentOnceInEveryReadingAndWidthsForEach) {
    const EmailBox boxes[] = {BoxOf(12, 1, 0, "rrrr", SnippetStyle::Hybrid),
                              BoxOf(12, 2, 2, "srrs", SnippetStyle::Images, 360)};
    for (const EmailBox& box : boxes) {
        const std::string snippet = SnippetText(box, BoxTileNamesOf(box), "https://example.com/");
        const std::string width = std::to_string(box.width);
        for (const std::string& reading : {snippet, ModernReading(snippet), ClassicReading(snippet)}) {
            EXPECT_EQ(Count(reading, "<!-- your content here -->"), 1u);
        }
        EXPECT_EQ(Count(snippet, "\r\n"), Count(snippet, "\n"));
        EXPECT_EQ(Count(snippet, "#123456"), 0u);
        // Classic Outlook: a table of the fixed width; the rest: fluid.
        EXPECT_EQ(Count(ClassicReading(snippet), "<table role=\"presentation\" border=\"0\" cellpadding=\"0\" "
                                                 "cellspacing=\"0\" width=\"" + width + "\""), 1u);
        EXPECT_EQ(Count(ModernReading(snippet), "width=\"" + width + "\""), 0u);
        EXPECT_EQ(Count(ModernReading(snippet), "max-width:"), 1u);
    }
    const std::string narrow = SnippetText(boxes[1], BoxTileNamesOf(boxes[1]), "https://example.com/");
    EXPECT_EQ(Count(narrow, "<div style=\"max-width:360px\">"), 1u);
}

// The preview shows each reading on a light and on a dark page with the
// tiles by their address relative to it, the conditional parts already
// resolved; the snippet keeps its absolute addresses.
TEST(SnippetPreview, ShowsEachReadingOnLightAndDarkWithTheLocalTiles) {
    struct Case {
        std::string preview, tiles, prefix;
        SnippetStyle style;
        std::vector<std::string> readings;
    };
    const Case cases[] = {
        {"preview.html", "", "", SnippetStyle::Hybrid, {"modern", "outlook", "blocked", "dark"}},
        {"look/preview.html", "", "../", SnippetStyle::Hybrid, {"modern", "outlook", "blocked", "dark"}},
        {"preview.html", "mail images", "mail%20images/", SnippetStyle::Images, {"modern", "blocked", "dark"}},
    };
    for (const Case& c : cases) {
        const EmailBox box = BoxOf(12, 1, 2, "rrsr", c.style);
        TestFolder folder;
        const std::filesystem::path root = folder.path();
        std::filesystem::create_directories((root / c.preview).parent_path());
        std::filesystem::create_directories(root / c.tiles);
        const std::string page = SnippetPreviewText(box, BoxTileNamesOf(box), root / c.preview, root / c.tiles);
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\r\n")) << c.preview;
        EXPECT_EQ(Count(page, "\r\n"), Count(page, "\n"));
        EXPECT_EQ(Count(page, "https://"), 0u);
        // Outlook's parts opened by the program, so that its pictures show in
        // a browser: no <img> inside a comment, conditional or not.
        EXPECT_EQ(Count(page, "[if mso]"), 0u) << c.preview;
        EXPECT_EQ(Count(WithoutBetween(page, "<!--", "-->"), "<img"), Count(page, "<img"));
        EXPECT_EQ(Count(page, "<section"), c.readings.size());
        for (const std::string& reading : c.readings) {
            EXPECT_EQ(Count(page, "<div id=\"" + reading + "-light\" style=\"background-color:#FFFFFF;padding:24px\">"), 1u)
                << reading;
            EXPECT_EQ(Count(page, "<div id=\"" + reading + "-dark\" style=\"background-color:#202124;padding:24px\">"), 1u)
                << reading;
        }
        // Each rounded corner's tile in the two readings that show pictures, on both pages.
        for (const BoxCorner corner : kBoxCorners) {
            const std::size_t expected = box.IsRounded(corner) ? 4u : 0u;
            EXPECT_EQ(Count(page, "src=\"" + c.prefix + TileName(box, corner) + "\""), expected) << c.tiles;
        }
    }
}

// What stands in the panel of that id, the fragment as one reading gives it.
std::string PanelOf(const std::string& page, const std::string& id) {
    const std::string opening = "<div id=\"" + id + "\"";
    const std::size_t open = page.find(opening);
    if (open == std::string::npos) return "";
    const std::size_t start = page.find("\r\n", open) + 2;
    std::size_t end = std::min(page.find("<div id=", start), page.find("</section>", start));
    end = page.rfind("</div>\r\n", end);
    return page.substr(start, end - start);
}

// The fragment the preview is made of: the box with the tiles' relative
// addresses and the preview's sample text in the content's place.
std::string PreviewFragment(const EmailBox& box, const std::string& page) {
    static const std::regex sample(R"re(<p style="[^"]*">[^<]*</p>)re");
    std::smatch found;
    EXPECT_TRUE(std::regex_search(page, found, sample));
    const BoxTileNames names = BoxTileNamesOf(box);
    return Replaced(BoxFragment(box, [&](BoxCorner corner) { return names[std::size_t(corner)]; }),
                    "<!-- your content here -->", found.str());
}

// The panel drawn as DrawnTable draws, the sample text standing for the content.
std::vector<std::string> DrawnPanel(const std::string& panel, const EmailBox& box, Colour border, Colour fill) {
    static const std::regex sample(R"re(<p style="[^"]*">[^<]*</p>)re");
    return DrawnTable(std::regex_replace(panel, sample, "<!-- your content here -->"), box.width, {20, 20}, border,
                      fill);
}

// Each panel is its reading of the fragment: modern clients the CSS box;
// classic Outlook its table with the tiles; before pictures are downloaded
// the same table with an empty frame of N x N in each tile's place; in dark
// mode the same with every cell recoloured and the tiles kept.
TEST(SnippetPreview, EachPanelIsItsReadingOfTheFragment) {
    const EmailBox boxes[] = {BoxOf(12, 1, 2, "rrsr", SnippetStyle::Hybrid),
                              BoxOf(16, 2, 0, "rrrr", SnippetStyle::Images, 320)};
    for (const EmailBox& box : boxes) {
        TestFolder folder;
        const std::string page = SnippetPreviewText(box, BoxTileNamesOf(box), folder / "preview.html", folder.path());
        const std::string fragment = PreviewFragment(box, page);
        const bool hybrid = box.style == SnippetStyle::Hybrid;
        const std::string pictures = hybrid ? ClassicReading(fragment) : ModernReading(fragment);
        const std::size_t tiles = std::size_t(std::count(box.rounded.begin(), box.rounded.end(), true));
        for (const std::string shade : {"light", "dark"}) {
            const std::string modern = PanelOf(page, "modern-" + shade);
            EXPECT_EQ(modern, ModernReading(fragment)) << shade;
            if (hybrid) {
                EXPECT_EQ(PanelOf(page, "outlook-" + shade), ClassicReading(fragment));
                EXPECT_EQ(Count(modern, "<img"), 0u);
                EXPECT_EQ(Count(modern, "border-radius:"), 1u);
            }
            const auto drawn = ExpectedBox(box, {20, 20});
            EXPECT_EQ(DrawnPanel(pictures, box, kBorder, kCorner), drawn);

            const std::string blocked = PanelOf(page, "blocked-" + shade);
            EXPECT_EQ(Count(blocked, "<img"), 0u);
            const std::string n = std::to_string(box.settings.size.pixels);
            std::string frame = "box-sizing:border-box;width:" + n;
            frame += "px;height:" + n;
            frame += "px;border:1px solid";
            EXPECT_EQ(Count(blocked, frame), tiles);
            // No colour where a tile would be: the page shows inside the frame.
            std::vector<std::string> framed = drawn;
            for (std::string& row : framed) std::replace_if(row.begin(), row.end(), ::isdigit, '.');
            EXPECT_EQ(DrawnPanel(blocked, box, kBorder, kCorner), framed) << shade;

            const std::string dark = PanelOf(page, "dark-" + shade);
            EXPECT_EQ(Count(dark, "<img"), tiles);
            const std::string corner = ColorToHtml(kCorner);
            EXPECT_EQ(Count(dark, std::string("\"") + corner) + Count(dark, std::string(":") + corner), 0u)
                << "a light box's cells turned dark";
            EXPECT_EQ(DrawnPanel(dark, box, DarkModeBackground(kBorder), DarkModeBackground(kCorner)), drawn) << shade;
        }
    }
}

// A dark mode's rewriting: light backgrounds and dark text have their HSL
// lightness inverted, hue and saturation kept, the rest stays; text that
// would then not read on its background is black or white.
TEST(DarkModeColours, LightBackgroundsAndDarkTextInvertedTextKeptReadable) {
    const std::pair<Colour, Colour> backgrounds[] = {
        {kWhite, kBlack},
        {kBlack, kBlack},
        {kCorner, MakeColour(0x10, 0x32, 0x54)},
        {MakeColour(0xF4, 0xD9, 0xE4), MakeColour(0x26, 0x0B, 0x16)},
        {MakeColour(0xC0, 0x30, 0x60), MakeColour(0xC0, 0x30, 0x60)},
        {MakeColour(0x80, 0x80, 0x80), MakeColour(0x7F, 0x7F, 0x7F)},
        {MakeColour(0x7F, 0x7F, 0x7F), MakeColour(0x7F, 0x7F, 0x7F)},
        {MakeColour(0xFF, 0xFF, 0x00), MakeColour(0xFF, 0xFF, 0x00)},
    };
    for (const auto& [colour, background] : backgrounds) {
        EXPECT_EQ(ColorToHtml(DarkModeBackground(colour)), ColorToHtml(background)) << ColorToHtml(colour);
    }
    struct Text {
        Colour text, background, recoloured;
    };
    const Text texts[] = {
        {kBlack, kBlack, kWhite},
        {kWhite, MakeColour(0x10, 0x32, 0x54), kWhite},
        {MakeColour(0x20, 0x40, 0xA0), kBlack, MakeColour(0x5F, 0x7F, 0xDF)},
        {MakeColour(0xC0, 0x30, 0x60), kBlack, MakeColour(0xCF, 0x3F, 0x6F)},
        // Inverted, it would read at 3.5 on dark grey.
        {MakeColour(0xC0, 0x30, 0x60), MakeColour(0x20, 0x21, 0x24), kWhite},
        // Inverted, black would be white: unreadable on yellow, so black stays.
        {kBlack, MakeColour(0xFF, 0xFF, 0x00), kBlack},
        {kBlack, MakeColour(0x77, 0x77, 0x77), kBlack},
        {kWhite, kWhite, kBlack},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(ColorToHtml(DarkModeText(t.text, t.background)), ColorToHtml(t.recoloured))
            << ColorToHtml(t.text) << " on " << ColorToHtml(t.background);
    }
    EXPECT_EQ(WithDarkModeColours("<td bgcolor=\"#FFFFFF\" style=\"background-color:#ABCDEF;color:#000000\">"
                                  "<div style=\"border:2px solid #F4D9E4;color:#2040A0\"><img src=\"#FFFFFF.png\">"
                                  "<p style=\"background-color:#FFFF00\"><b style=\"color:#000000\">"),
              "<td bgcolor=\"#000000\" style=\"background-color:#103254;color:#FFFFFF\">"
              "<div style=\"border:2px solid #260B16;color:#FFFFFF\"><img src=\"#FFFFFF.png\">"
              "<p style=\"background-color:#FFFF00\"><b style=\"color:#000000\">");
}

// The contrast of two colours as WCAG 2 gives it.
TEST(ReadableText, ContrastRatioAsWcagGivesIt) {
    const std::tuple<Colour, Colour, double> cases[] = {
        {kWhite, kBlack, 21.0},
        {kCorner, kCorner, 1.0},
        {MakeColour(0x77, 0x77, 0x77), kWhite, 4.48},
        {MakeColour(0x76, 0x76, 0x76), kWhite, 4.54},
        {MakeColour(0xC0, 0x30, 0x60), kWhite, 5.48},
        {MakeColour(0, 0, 0xFF), kBlack, 2.44},
        // Channels of 10 of 255 are on the linear part of sRGB's curve.
        {MakeColour(0x0A, 0x0A, 0x0A), kBlack, 1.06},
        {MakeColour(0x0A, 0x0A, 0x0A), kWhite, 19.80},
        {MakeColour(0x0A, 0, 0), kBlack, 1.01},
    };
    for (const auto& [a, b, ratio] : cases) {
        EXPECT_NEAR(ContrastRatio(a, b), ratio, 0.01) << ColorToHtml(a) << " " << ColorToHtml(b);
        EXPECT_NEAR(ContrastRatio(b, a), ratio, 0.01);
    }
}

// Each sample text of the preview page, in its colour, with the colour it
// stands on: the last background before it.
std::vector<std::pair<Colour, Colour>> SampleTextsOn(const std::string& page) {
    static const std::regex sample(R"re(<p style="[^"]*;color:#([0-9A-F]{6})">)re");
    static const std::regex background(R"re(background-color:#([0-9A-F]{6}))re");
    std::vector<std::pair<Colour, Colour>> texts;
    for (auto m = std::sregex_iterator(page.begin(), page.end(), sample); m != std::sregex_iterator(); ++m) {
        const std::string before = page.substr(0, std::size_t(m->position()));
        std::smatch last;
        for (auto b = std::sregex_iterator(before.begin(), before.end(), background); b != std::sregex_iterator(); ++b) {
            last = *b;
        }
        EXPECT_FALSE(last.empty()) << "a sample text on no background";
        if (!last.empty()) texts.emplace_back(ColourOfHexDigits((*m)[1]), ColourOfHexDigits(last[1]));
    }
    return texts;
}

std::string PreviewOfABox(Colour colour, SnippetStyle style, const TestFolder& folder) {
    EmailBox box = BoxOf(12, 1, 0, "rrrr", style);
    box.settings.boxColour = colour;
    return SnippetPreviewText(box, BoxTileNamesOf(box), folder / "preview.html", folder.path());
}

// The sample text stands in every panel in a colour that can be read on what
// it stands on: the box's colour as that reading gives it (the last
// background before it), at a contrast of at least 4.5.
TEST(SnippetPreview, SampleTextReadsOnTheBoxInEveryReading) {
    const Colour colours[] = {kCorner,
                              MakeColour(0x20, 0x21, 0x24),
                              kWhite,
                              kBlack,
                              MakeColour(0x0A, 0x0A, 0x0A),
                              MakeColour(0x77, 0x77, 0x77),
                              MakeColour(0x80, 0x80, 0x80),
                              MakeColour(0xC0, 0x30, 0x60),
                              MakeColour(0xF4, 0xD9, 0xE4),
                              MakeColour(0xFF, 0xFF, 0x00),
                              MakeColour(0, 0, 0xFF),
                              MakeColour(0, 0x80, 0)};
    for (const SnippetStyle style : {SnippetStyle::Hybrid, SnippetStyle::Images}) {
        for (const Colour colour : colours) {
            TestFolder folder;
            const auto texts = SampleTextsOn(PreviewOfABox(colour, style, folder));
            for (const auto& [text, under] : texts) {
                EXPECT_GE(ContrastRatio(text, under), 4.5)
                    << ColorToHtml(text) << " on " << ColorToHtml(under) << ", a box of " << ColorToHtml(colour);
            }
            EXPECT_EQ(texts.size(), style == SnippetStyle::Hybrid ? 8u : 6u) << ColorToHtml(colour);
        }
    }
}

// On the box's own colour the sample text is black or white, whichever
// contrasts more: white on a near-black box too.
TEST(SnippetPreview, SampleTextOnTheBoxIsBlackOrWhiteWhicheverContrastsMore) {
    const std::pair<Colour, Colour> cases[] = {
        {MakeColour(0x0A, 0x0A, 0x0A), kWhite}, {MakeColour(0x0A, 0x0A, 0x08), kWhite},
        {kBlack, kWhite},          {MakeColour(0, 0, 0xFF), kWhite},
        {MakeColour(0x77, 0x77, 0x77), kBlack}, {kWhite, kBlack},
        {MakeColour(0xFF, 0xFF, 0x00), kBlack},
    };
    for (const auto& [colour, expected] : cases) {
        TestFolder folder;
        std::size_t onTheBox = 0;
        for (const auto& [text, under] : SampleTextsOn(PreviewOfABox(colour, SnippetStyle::Hybrid, folder))) {
            if (under != colour) continue;
            ++onTheBox;
            EXPECT_EQ(ColorToHtml(text), ColorToHtml(expected)) << "on " << ColorToHtml(colour);
        }
        EXPECT_GT(onTheBox, 0u) << ColorToHtml(colour);
    }
}

TEST(CreateCornersForEmail, WritesTheTilesThenTheSnippetInThePagesPlace) {
    TestFolder folder;
    std::vector<std::string> written;
    const Settings settings{kBackground, kCorner, CornerSize{30}, 1, TileFormat::Png};
    CreateCornersForEmail(folder / "box.html", EmailBox{settings}, "https://example.com/", {},
                          [&](const std::filesystem::path& path) { written.push_back(path.filename().string()); });
    EXPECT_EQ(written, (std::vector<std::string>{"box-30-abcdef-top-left.png", "box-30-abcdef-top-right.png",
                                                 "box-30-abcdef-bottom-left.png", "box-30-abcdef-bottom-right.png",
                                                 "box.html"}));
    const EmailBox box{settings};
    EXPECT_EQ(ReadText(folder / "box.html"), SnippetText(box, BoxTileNamesOf(box), "https://example.com/"));

    // As with a page, a snippet that is one of the tiles through a link is refused.
    ORBELLE_NEEDS_SYMBOLIC_LINKS();
    std::filesystem::create_symlink("box-30-abcdef-top-right.png", folder / "link.html");
    EXPECT_EQ(MessageOf([&] { CreateCornersForEmail(folder / "link.html", EmailBox{settings}, "https://example.com/", {}); }),
              "Cannot create file \"" + folder / "link.html" + "\". It is one of the tiles");
}

}  // namespace
}  // namespace orbelle::test
