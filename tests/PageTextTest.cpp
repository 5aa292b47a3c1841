#include "ColorToHtml.h"
#include "PageText.h"
#include "ReplaceAll.h"
#include "TestSupport.h"
#include "TextLines.h"

#include <gtest/gtest.h>

namespace orbelle::test {
namespace {

TEST(ColorToHtml, RedGreenBlueInUpperCaseHex) {
    EXPECT_EQ(ColorToHtml(MakeColour(0x12, 0x34, 0x56)), "#123456");
    EXPECT_EQ(ColorToHtml(0x00000000), "#000000");
    EXPECT_EQ(ColorToHtml(kBlue), "#0000FF");
    EXPECT_EQ(ColorToHtml(kWhite), "#FFFFFF");
    EXPECT_EQ(ColorToHtml(MakeColour(0xAB, 0xCD, 0xEF)), "#ABCDEF");
    EXPECT_EQ(ColorToHtml(0xFF563412), "#123456");  // the top byte is ignored
}

struct ReplaceCase {
    const char* text;
    const char* pattern;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceAllIgnoringCase, Cases) {
    const ReplaceCase cases[] = {
        {"<title>%prog_title%</title>", "%prog_title%", "Orbelle", "<title>Orbelle</title>"},
        {"a %PROG_Title% b", "%prog_title%", "X", "a X b"},
        {"%bg_color%%BG_COLOR%", "%bg_color%", "#FFFFFF", "#FFFFFF#FFFFFF"},
        {"no placeholder here", "%bg_color%", "#FFFFFF", "no placeholder here"},
        {"", "%bg_color%", "#FFFFFF", ""},
        {"aaaa", "aa", "b", "bb"},              // occurrences do not overlap
        {"aaa", "aa", "b", "ba"},
        {"%x%", "%x%", "%x%%x%", "%x%%x%"},     // a replacement is not searched again
        {"Keep Case: %x%", "%X%", "y", "Keep Case: y"},
    };
    for (const ReplaceCase& c : cases) {
        EXPECT_EQ(ReplaceAllIgnoringCase(c.text, c.pattern, c.replacement), c.expected)
            << c.text << " / " << c.pattern;
    }
}

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

TEST(SplitLines, EndsLinesAtCrLfAndCrLf) {
    const SplitCase cases[] = {
        {"a\r\nb\r\nc", {"a", "b", "c"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},                 // a final line end adds no empty line
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},       // LF CR is two line ends
        {"\r\n", {""}},
        {"", {}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},  // NUL ends the text
        {"  indented  ", {"  indented  "}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(JoinLines, PutsCrLfAfterEveryLine) {
    EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(JoinLines({}), "");
    EXPECT_EQ(SplitLines(JoinLines({"x", "y"})), (std::vector<std::string>{"x", "y"}));
}

const std::string kSource = ORBELLE_SOURCE_DIR;

std::string Fixture(const std::string& name) { return ReadText(kSource + "/tests/fixtures/" + name); }

struct PageCase {
    CornerSize size;
    Colour background;
    Colour boxColour;
    const char* fixture;
};

TEST(PageText, FillsTheTemplateOfTheCornerSize) {
    const PageCase cases[] = {
        {CornerSize::Large, kWhite, kBlue, "page-large-FFFFFF-0000FF.html"},
        {CornerSize::Small, kWhite, kBlue, "page-small-FFFFFF-0000FF.html"},
        {CornerSize::Large, MakeColour(0x12, 0x34, 0x56), MakeColour(0xAB, 0xCD, 0xEF),
         "page-large-123456-ABCDEF.html"},
        {CornerSize::Small, MakeColour(0x12, 0x34, 0x56), MakeColour(0xAB, 0xCD, 0xEF),
         "page-small-123456-ABCDEF.html"},
    };
    for (const PageCase& c : cases) {
        EXPECT_EQ(PageText({c.background, c.boxColour, c.size}), Fixture(c.fixture)) << c.fixture;
    }
}

}  // namespace
}  // namespace orbelle::test
