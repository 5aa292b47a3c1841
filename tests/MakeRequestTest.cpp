#include "MakeRequest.h"

#include <gtest/gtest.h>

#include <optional>

namespace orbelle::test {
namespace {

MakeRequest Parse(const std::vector<std::string>& arguments) { return ParseMakeRequest(arguments); }

std::string Refusal(const std::vector<std::string>& arguments) {
    try {
        ParseMakeRequest(arguments);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(MakeRequest, DefaultsAreThoseOfAFreshStart) {
    const MakeRequest request = Parse({"Table.html"});
    EXPECT_FALSE(request.help);
    EXPECT_FALSE(request.version);
    EXPECT_EQ(request.pagePath, "Table.html");
    EXPECT_EQ(request.settings.size, CornerSize::Large);
    EXPECT_EQ(request.settings.background, kWhite);
    EXPECT_EQ(request.settings.corner, kBlue);
    EXPECT_EQ(request.settings.density, 1);
}

TEST(MakeRequest, ReadsOptionsInBothForms) {
    const MakeRequest request = Parse({"--background", "#123456", "--corner=abcdef", "--size=small", "out/page"});
    EXPECT_EQ(request.settings.background, MakeColour(0x12, 0x34, 0x56));
    EXPECT_EQ(request.settings.corner, MakeColour(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(request.settings.size, CornerSize::Small);
    EXPECT_EQ(request.pagePath, "out/page.html");
    EXPECT_EQ(Parse({"--density", "2", "a"}).settings.density, 2);
    EXPECT_EQ(Parse({"--density=2", "--density=1", "a"}).settings.density, 1);
}

TEST(MakeRequest, PageGetsHtmlOnlyWithoutAnExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"Table", "Table.html"},           {"Table.htm", "Table.htm"},
        {"site.d/index", "site.d/index.html"}, {"/abs/x.html", "/abs/x.html"},
        {"-", "-.html"},
    };
    for (const auto& [given, path] : cases) EXPECT_EQ(Parse({given}).pagePath, path) << given;
    EXPECT_EQ(Parse({"--", "-odd"}).pagePath, "-odd.html");
}

TEST(MakeRequest, HelpWinsOverEverythingElseBeforeTheOptionsEnd) {
    EXPECT_TRUE(Parse({"--size", "huge", "--help"}).help);
    EXPECT_TRUE(Parse({"--help", "--", "a"}).help);
    const MakeRequest page = Parse({"--", "--help"});
    EXPECT_FALSE(page.help);
    EXPECT_EQ(page.pagePath, "--help.html");
}

// As GNU programs do: the first of --help, -h and --version before "--"
// answers the run, whatever else the line holds.
TEST(MakeRequest, TheFirstQuestionAboutTheProgramWinsBeforeTheOptionsEnd) {
    struct Case {
        std::vector<std::string> arguments;
        bool help;
        bool version;
    };
    const Case cases[] = {
        {{"--help"}, true, false},
        {{"-h"}, true, false},
        {{"--version"}, false, true},
        {{"--size", "huge", "-h"}, true, false},
        {{"--bogus", "--version"}, false, true},
        {{"a.html", "b.html", "--version"}, false, true},
        {{"--version", "--help"}, false, true},
        {{"-h", "--version", "a"}, true, false},
        {{"--version", "--", "a"}, false, true},
    };
    for (const auto& [arguments, help, version] : cases) {
        const MakeRequest request = Parse(arguments);
        EXPECT_EQ(request.help, help) << testing::PrintToString(arguments);
        EXPECT_EQ(request.version, version) << testing::PrintToString(arguments);
    }
    for (const char* page : {"-h", "--version"}) {
        const MakeRequest request = Parse({"--", page});
        EXPECT_FALSE(request.help || request.version) << page;
        EXPECT_EQ(request.pagePath, std::string(page) + ".html");
    }
}

TEST(MakeRequest, RefusesWhatItCannotFollow) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no PAGE given"},
        {{"--size", "small"}, "no PAGE given"},
        {{"a.html", "b.html"}, "only one PAGE may be given"},
        {{"--colour", "#FFFFFF", "a"}, "unknown option --colour"},
        {{"-x", "a"}, "unknown option -x"},
        {{"-help", "a"}, "unknown option -help"},
        {{"--versio", "a"}, "unknown option --versio"},
        {{"-V", "a"}, "unknown option -V"},
        {{"a", "--corner"}, "--corner needs a value; a colour that starts with # must be quoted, as in "
                            "--corner '#FFFFFF', or the shell drops it and the rest of the line as a comment"},
        // "--background #0000FF page" unquoted: the shell drops all from the "#".
        {{"--background"}, "--background needs a value; a colour that starts with # must be quoted, as in "
                           "--background '#FFFFFF', or the shell drops it and the rest of the line as a comment"},
        {{"--corner", "blue", "a"}, "--corner takes a colour as #RRGGBB or RRGGBB, not \"blue\""},
        {{"--background=#12345", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345\""},
        {{"--background=#12345G", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345G\""},
        {{"--size", "medium", "a"}, "--size takes large, small or a whole number of pixels from 4 to 116, not \"medium\""},
        {{"--density", "3", "a"}, "--density takes 1 or 2, not \"3\""},
        {{"--density=02", "a"}, "--density takes 1 or 2, not \"02\""},
        {{"--density=", "a"}, "--density takes 1 or 2, not \"\""},
        {{"a", "--density"}, "--density needs a value"},
        {{"site/"}, "PAGE must name a file, not \"site/\""},
        {{""}, "PAGE must name a file, not \"\""},
        {{"corner1.jpg"}, "PAGE must not be named like one of the tiles, \"corner1.jpg\""},
        {{"out/side4.jpg"}, "PAGE must not be named like one of the tiles, \"side4.jpg\""},
    };
    for (const auto& [arguments, problem] : cases) {
        EXPECT_EQ(Refusal(arguments), std::string("orbelle-make: ") + problem + " (see orbelle-make --help)");
    }
}

TEST(MakeRequest, ReadsAnyCornerSizeTheFormatAndTheSnippetsAddress) {
    struct Case {
        std::vector<std::string> arguments;
        int pixels;
        int density;
        TileFormat format;
        std::optional<std::string> snippet;
    };
    const Case cases[] = {
        {{"a"}, 41, 1, TileFormat::Jpeg, {}},
        {{"--size", "small", "a"}, 25, 1, TileFormat::Jpeg, {}},
        {{"--size=4", "a"}, 4, 1, TileFormat::Jpeg, {}},
        {{"--size", "116", "a"}, 116, 1, TileFormat::Jpeg, {}},
        {{"--size", "58", "--density", "2", "a"}, 58, 2, TileFormat::Jpeg, {}},
        {{"--density=2", "--size=large", "a"}, 41, 2, TileFormat::Jpeg, {}},
        {{"--format", "png", "--size", "12", "a"}, 12, 1, TileFormat::Png, {}},
        {{"--format=png", "--format=jpeg", "a"}, 41, 1, TileFormat::Jpeg, {}},
        {{"--snippet", "https://example.com/mail/", "a"}, 41, 1, TileFormat::Jpeg, "https://example.com/mail/"},
        {{"--snippet=http://example.com", "--format=png", "a"}, 41, 1, TileFormat::Png, "http://example.com"},
    };
    for (const Case& c : cases) {
        const MakeRequest request = Parse(c.arguments);
        EXPECT_EQ(request.settings.size, CornerSize{c.pixels}) << c.arguments.at(0);
        EXPECT_EQ(request.settings.density, c.density) << c.arguments.at(0);
        EXPECT_EQ(request.settings.format, c.format) << c.arguments.at(0);
        EXPECT_EQ(request.snippetBase, c.snippet) << c.arguments.at(0);
    }
}

TEST(MakeRequest, RefusesABadSizeFormatOrAddressNamingTheOption) {
    const std::string sizes = "--size takes large, small or a whole number of pixels from 4 to 116, not ";
    const std::string address = "--snippet takes an absolute http:// or https:// address, not ";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--size", "0", "a"}, sizes + "\"0\""},
        {{"--size", "3", "a"}, sizes + "\"3\""},
        {{"--size", "117", "a"}, sizes + "\"117\""},
        {{"--size", "12px", "a"}, sizes + "\"12px\""},
        {{"--size", "012", "a"}, sizes + "\"012\""},
        {{"--size", "-12", "a"}, sizes + "\"-12\""},
        {{"--size", "+12", "a"}, sizes + "\"+12\""},
        {{"--size", "99999999999", "a"}, sizes + "\"99999999999\""},
        {{"--size=", "a"}, sizes + "\"\""},
        {{"--size", "Large", "a"}, sizes + "\"Large\""},
        {{"--size", "59", "--density", "2", "a"}, "--size takes at most 58 pixels at --density 2, not \"59\""},
        {{"--density", "2", "--size", "116", "a"}, "--size takes at most 58 pixels at --density 2, not \"116\""},
        {{"--format", "gif", "a"}, "--format takes jpeg or png, not \"gif\""},
        {{"--format", "PNG", "a"}, "--format takes jpeg or png, not \"PNG\""},
        {{"--format=", "a"}, "--format takes jpeg or png, not \"\""},
        {{"a", "--format"}, "--format needs a value"},
        {{"--snippet", "", "a"}, address + "\"\""},
        {{"--snippet=", "a"}, address + "\"\""},
        {{"--snippet", "images/", "a"}, address + "\"images/\""},
        {{"--snippet", "/images/", "a"}, address + "\"/images/\""},
        {{"--snippet", "ftp://example.com/", "a"}, address + "\"ftp://example.com/\""},
        {{"--snippet", "https://", "a"}, "--snippet takes an address with a host, not \"https://\""},
        {{"--snippet", "https://example.com/?v=1", "a"},
         "--snippet takes a folder's address, without a query, fragment or backslash (? # \\), not "
         "\"https://example.com/?v=1\""},
        {{"a", "--snippet"}, "--snippet needs a value"},
        // The page must not be a tile of the format asked for.
        {{"--format", "png", "out/side2.png"}, "PAGE must not be named like one of the tiles, \"side2.png\""},
        {{"corner3.png", "--format=png"}, "PAGE must not be named like one of the tiles, \"corner3.png\""},
    };
    for (const auto& [arguments, problem] : cases) {
        EXPECT_EQ(Refusal(arguments), "orbelle-make: " + problem + " (see orbelle-make --help)");
    }
    // A JPEG set leaves a page named like a PNG tile alone, and the other way round.
    EXPECT_EQ(Parse({"corner1.png"}).pagePath, "corner1.png");
    EXPECT_EQ(Parse({"--format", "png", "corner1.jpg"}).pagePath, "corner1.jpg");
}

}  // namespace
}  // namespace orbelle::test
