#include "CreateCorners.h"
#include "Snippet.h"
#include "TestSupport.h"
#include "WritePage.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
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

std::string PageOf(const Settings& settings) {
    TestFolder folder;
    WritePage(folder / "Table.html", settings);
    return ReadText(folder / "Table.html");
}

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
        EXPECT_EQ(PageOf({kBackground, kCorner, size, 1, TileFormat::Png}), expected) << fixture;
        EXPECT_EQ(PageOf({kBackground, kCorner, size, 2, TileFormat::Png}), expected) << fixture;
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
        EXPECT_EQ(PageOf({kBackground, kCorner, CornerSize{c.pixels}, 1, c.format}), expected) << c.pixels;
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
                            "https://cdn.example.com:8443/a/b/", "http://192.0.2.7/x", "http://[2001:db8::1]:80/x",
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

struct Image {
    std::string src, width, height, rest;
};

std::vector<Image> ImagesOf(const std::string& snippet) {
    static const std::regex image(R"re(<img src="([^"]*)" width="(\d+)" height="(\d+)"([^>]*)>)re");
    std::vector<Image> images;
    for (auto m = std::sregex_iterator(snippet.begin(), snippet.end(), image); m != std::sregex_iterator(); ++m) {
        images.push_back({(*m)[1], (*m)[2], (*m)[3], (*m)[4]});
    }
    return images;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
    return count;
}

TEST(Snippet, OneLayoutTableOfAbsoluteImagesInPageSizes) {
    struct Case {
        int pixels;
        int density;
        TileFormat format;
        const char* base;
        const char* prefix;  // of every src
    };
    const Case cases[] = {
        {16, 2, TileFormat::Png, "https://example.com/mail/", "https://example.com/mail/"},
        {41, 1, TileFormat::Jpeg, "http://example.com", "http://example.com/"},
        {8, 1, TileFormat::Png, "https://example.com/a&b\"c", "https://example.com/a&amp;b&quot;c/"},
    };
    for (const Case& c : cases) {
        const std::string snippet =
            SnippetText(Settings{kBackground, kCorner, CornerSize{c.pixels}, c.density, c.format}, c.base);
        const std::string n = std::to_string(c.pixels);
        const std::string ext = c.format == TileFormat::Png ? ".png" : ".jpg";
        EXPECT_EQ(Count(snippet, "<table"), 1u);
        EXPECT_EQ(Count(snippet, "<table role=\"presentation\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"" +
                                     std::to_string(2 * c.pixels + 442) + "\""), 1u);
        EXPECT_EQ(Count(snippet, "<tr>"), 3u);
        EXPECT_EQ(Count(snippet, "<td "), 9u);
        EXPECT_EQ(Count(snippet, "\r\n"), Count(snippet, "\n"));
        EXPECT_EQ(Count(snippet, "<!-- your content here -->"), 1u);
        // The sides' height, 154, is told where it can be raised, and is
        // found in the middle row's three cells and two images, no more.
        EXPECT_EQ(Count(snippet, "raise the middle row's 154s"), 1u);
        EXPECT_EQ(Count(snippet, "height=\"154\""), 5u);
        EXPECT_EQ(Count(snippet, "bgcolor=\"#ABCDEF\""), 1u);
        EXPECT_EQ(Count(snippet, "#123456"), 0u) << "the background never reaches an e-mail";

        // In rows: corner1 side1 corner2 / side3 side2 / corner3 side4 corner4.
        const std::vector<Image> images = ImagesOf(snippet);
        const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
            {"corner1", n, n}, {"side1", "442", n},   {"corner2", n, n}, {"side3", n, "154"},
            {"side2", n, "154"}, {"corner3", n, n}, {"side4", "442", n}, {"corner4", n, n},
        };
        ASSERT_EQ(images.size(), expected.size()) << snippet;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const auto& [name, width, height] = expected[i];
            EXPECT_EQ(images[i].src, std::string(c.prefix).append(name).append(ext));
            EXPECT_EQ(images[i].width, width) << name;
            EXPECT_EQ(images[i].height, height) << name;
            EXPECT_EQ(images[i].rest, " alt=\"\" border=\"0\" style=\"display:block\"") << name;
            // Each image fills its cell, which is given the same size.
            std::string cell = "<td width=\"";
            cell.append(width).append("\" height=\"").append(height).append("\"><img src=\"");
            cell.append(images[i].src).append("\"");
            EXPECT_EQ(Count(snippet, cell), 1u) << name;
        }
    }
}

TEST(CreateCornersForEmail, WritesTheTilesThenTheSnippetInThePagesPlace) {
    TestFolder folder;
    std::vector<std::string> written;
    const Settings settings{kBackground, kCorner, CornerSize{30}, 1, TileFormat::Png};
    CreateCornersForEmail(folder / "box.html", EmailBox{settings}, "https://example.com/", {},
                          [&](const std::filesystem::path& path) { written.push_back(path.filename().string()); });
    EXPECT_EQ(written, (std::vector<std::string>{"corner1.png", "corner2.png", "corner3.png", "corner4.png",
                                                 "side1.png", "side2.png", "side3.png", "side4.png", "box.html"}));
    EXPECT_EQ(ReadText(folder / "box.html"), SnippetText(settings, "https://example.com/"));

    // As with a page, a snippet that is one of the tiles through a link is refused.
    std::filesystem::create_symlink("side2.png", folder / "link.html");
    EXPECT_EQ(MessageOf([&] { CreateCornersForEmail(folder / "link.html", EmailBox{settings}, "https://example.com/", {}); }),
              "Cannot create file \"" + folder / "link.html" + "\". It is one of the tiles");
}

}  // namespace
}  // namespace orbelle::test
