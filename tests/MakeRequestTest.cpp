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
    EXPECT_EQ(request.settings.boxColour, kBlue);
    EXPECT_EQ(request.settings.density, 1);
}

TEST(MakeRequest, ReadsOptionsInBothForms) {
    const MakeRequest request = Parse({"--background", "#123456", "--corner=abcdef", "--size=small", "out/page"});
    EXPECT_EQ(request.settings.background, MakeColour(0x12, 0x34, 0x56));
    EXPECT_EQ(request.settings.boxColour, MakeColour(0xAB, 0xCD, 0xEF));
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
        // A question given a value is no question, and no option either.
        {{"--help=yes", "a"}, "--help takes no value"},
        {{"--version=1", "a"}, "--version takes no value"},
        {{"a", "--corner"}, "--corner needs a value; a colour that starts with # must be quoted, as in "
                            "--corner '#FFFFFF', or the shell drops it and the rest of the line as a comment"},
        // "--background #0000FF page" unquoted: the shell drops all from the "#".
        {{"--background"}, "--background needs a value; a colour that starts with # must be quoted, as in "
                           "--background '#FFFFFF', or the shell drops it and the rest of the line as a comment"},
        {{"--snippet", "https://example.com/", "--border", "2", "a", "--border-color"},
         "--border-color needs a value; a colour that starts with # must be quoted, as in "
         "--border-color '#FFFFFF', or the shell drops it and the rest of the line as a comment"},
        {{"--corner", "blue", "a"}, "--corner takes a colour as #RRGGBB or RRGGBB, not \"blue\""},
        {{"--background=#12345", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345\""},
        {{"--background=#12345G", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345G\""},
        // More than six digits are no colour, not the last six or the first.
        {{"--corner", "1234567", "a"}, "--corner takes a colour as #RRGGBB or RRGGBB, not \"1234567\""},
        {{"--corner=#1234567", "a"}, "--corner takes a colour as #RRGGBB or RRGGBB, not \"#1234567\""},
        {{"--background", "#12345678", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345678\""},
        {{"--background=0123456789abcdef0", "a"},
         "--background takes a colour as #RRGGBB or RRGGBB, not \"0123456789abcdef0\""},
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

// Windows holds fewer names than Linux: there, and only there, a PAGE or a
// FILE with such a name anywhere in its path is refused, and "/?" and "-?"
// ask for the help.
TEST(MakeRequest, NamesThatWindowsCannotHoldAreRefusedOnWindowsOnly) {
    const std::string snippet = "--snippet=https://example.com/m/";
    const std::string page = "PAGE must name a file that Windows can hold, not ";
    const std::string preview = "--preview takes a file that Windows can hold, not ";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"CON"}, page + "\"CON.html\": \"CON.html\" is the name of the device CON"},
        {{"out/nul.html"}, page + "\"out/nul.html\": \"nul.html\" is the name of the device NUL"},
        {{"aux/p"}, page + "\"aux/p.html\": \"aux\" is the name of the device AUX"},
        {{"page."}, page + "\"page.\": \"page.\" ends in a dot, which Windows drops"},
        {{"a*b.html"}, page + "\"a*b.html\": \"a*b.html\" holds \"*\", which no name may hold"},
        {{snippet, "--preview", "look?", "s"},
         preview + "\"look?.html\": \"look?.html\" holds \"?\", which no name may hold"},
        {{snippet, "--preview", "out /look.html", "s"},
         preview + "\"out /look.html\": \"out \" ends in a space, which Windows drops"},
    };
    for (const auto& [arguments, problem] : cases) {
#ifdef _WIN32
        EXPECT_EQ(Refusal(arguments), "orbelle-make: " + problem + " (see orbelle-make --help)");
#else
        EXPECT_EQ(Refusal(arguments), "(accepted)") << problem;
#endif
    }
#ifdef _WIN32
    for (const char* question : {"/?", "-?"}) {
        EXPECT_TRUE(Parse({"--size", "huge", question}).help) << question;
    }
    // After "--" it is a PAGE, whose name Windows cannot hold.
    EXPECT_EQ(Refusal({"--", "/?"}), "orbelle-make: " + page +
                                         "\"/?.html\": \"?.html\" holds \"?\", which no name may hold (see orbelle-make --help)");
#else
    EXPECT_EQ(Parse({"/?"}).pagePath, "/?.html");
    EXPECT_EQ(Refusal({"-?"}), "orbelle-make: unknown option -? (see orbelle-make --help)");
#endif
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
        // A snippet's tiles are PNG unless JPEG is asked for, before or after.
        {{"--snippet", "https://example.com/mail/", "a"}, 41, 1, TileFormat::Png, "https://example.com/mail/"},
        {{"--snippet=http://example.com", "--format=png", "a"}, 41, 1, TileFormat::Png, "http://example.com"},
        {{"--format=jpeg", "--snippet=http://example.com", "a"}, 41, 1, TileFormat::Jpeg, "http://example.com"},
        {{"--snippet=http://example.com", "--format", "png", "--format=jpeg", "a"}, 41, 1, TileFormat::Jpeg,
         "http://example.com"},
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

TEST(MakeRequest, ReadsTheSnippetsBoxWithItsSettings) {
    const std::string snippet = "--snippet=https://example.com/m/";
    struct Case {
        std::vector<std::string> arguments;
        EmailBox box;  // its settings those of the request
        std::string preview;
    };
    const Settings png{.format = TileFormat::Png};
    const Settings small{.size = CornerSize{8}, .format = TileFormat::Png};
    const Case cases[] = {
        {{snippet, "a"}, {.settings = png}, ""},
        {{snippet, "--width", "480", "a"}, {.settings = png, .width = 480}, ""},
        {{"--size=8", "--width=16", snippet, "a"}, {.settings = small, .width = 16}, ""},
        {{snippet, "--width", "10000", "a"}, {.settings = png, .width = 10000}, ""},
        {{snippet, "--snippet-style", "images", "a"}, {.settings = png, .style = SnippetStyle::Images}, ""},
        {{snippet, "--snippet-style=images", "--snippet-style=hybrid", "a"}, {.settings = png}, ""},
        {{snippet, "--border", "3", "a"}, {.settings = png, .borderWidth = 3}, ""},
        {{"--border=7", "--size", "8", snippet, "a"}, {.settings = small, .borderWidth = 7}, ""},
        {{snippet, "--border", "2", "--border-colour", "#336699", "a"},
         {.settings = png, .borderWidth = 2, .borderColour = MakeColour(0x33, 0x66, 0x99)}, ""},
        {{snippet, "--border-color=ffcc00", "a"}, {.settings = png, .borderColour = MakeColour(0xFF, 0xCC, 0)}, ""},
        {{snippet, "--round", "all", "a"}, {.settings = png}, ""},
        {{snippet, "--round", "top-left,top-right", "a"}, {.settings = png, .rounded = {true, true, false, false}}, ""},
        {{snippet, "--round=bottom-right,top-left,bottom-right", "a"},
         {.settings = png, .rounded = {true, false, false, true}}, ""},
        {{snippet, "--round", "bottom-left", "a"}, {.settings = png, .rounded = {false, false, true, false}}, ""},
        {{snippet, "--preview", "look", "a"}, {.settings = png}, "look.html"},
        {{snippet, "--preview=out/look.htm", "a"}, {.settings = png}, "out/look.htm"},
        // A tile's name elsewhere than beside the snippet, or a square corner's, is no tile's.
        {{snippet, "--preview", "other/box-41-0000ff-top-left.png", "a"}, {.settings = png},
         "other/box-41-0000ff-top-left.png"},
        {{snippet, "--round=top-left", "--preview", "box-41-0000ff-top-right.png", "a"},
         {.settings = png, .rounded = {true, false, false, false}}, "box-41-0000ff-top-right.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const MakeRequest request = Parse(c.arguments);
        EXPECT_TRUE(request.box == c.box);
        EXPECT_EQ(request.box.settings, request.settings);
        EXPECT_EQ(request.previewPath, c.preview);
    }
    // Without a snippet the box stays as it is by default.
    EXPECT_TRUE(Parse({"a"}).box == EmailBox{});
}

TEST(MakeRequest, RefusesABadValueOfTheBoxOrTheBoxWithoutASnippetNamingTheOption) {
    const std::string snippet = "--snippet=https://example.com/m/";
    const std::string width = "--width takes a whole number of pixels from 8 to 10000, not ";
    const std::string border = "--border takes a whole number of pixels from 1 to 115, not ";
    const std::string round =
        "--round takes all or a comma list of top-left, top-right, bottom-left and bottom-right, not ";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{snippet, "--width", "abc", "a"}, width + "\"abc\""},
        {{snippet, "--width", "", "a"}, width + "\"\""},
        {{snippet, "--width", "600px", "a"}, width + "\"600px\""},
        {{snippet, "--width", "-600", "a"}, width + "\"-600\""},
        {{snippet, "--width", "0600", "a"}, width + "\"0600\""},
        {{snippet, "--width", "7", "a"}, width + "\"7\""},
        {{snippet, "--width", "10001", "a"}, width + "\"10001\""},
        {{snippet, "--width", "99999999999", "a"}, width + "\"99999999999\""},
        // Under twice the corner size, whichever option comes first.
        {{snippet, "--width", "81", "a"}, "--width takes at least 82 pixels, twice the corner size, not \"81\""},
        {{"--width=31", "--size=16", snippet, "a"},
         "--width takes at least 32 pixels, twice the corner size, not \"31\""},
        {{snippet, "--border", "0", "a"}, border + "\"0\""},
        {{snippet, "--border", "thin", "a"}, border + "\"thin\""},
        {{snippet, "--border", "116", "a"}, border + "\"116\""},
        {{snippet, "--border=", "a"}, border + "\"\""},
        {{snippet, "--size", "16", "--border", "16", "a"},
         "--border takes 1 to 15 pixels, less than the corner size, not \"16\""},
        {{"--border", "4", "--size", "4", snippet, "a"},
         "--border takes 1 to 3 pixels, less than the corner size, not \"4\""},
        {{snippet, "--border-colour", "black", "a"}, "--border-colour takes a colour as #RRGGBB or RRGGBB, not \"black\""},
        {{snippet, "--border-color=#0000", "a"}, "--border-color takes a colour as #RRGGBB or RRGGBB, not \"#0000\""},
        {{snippet, "--border-colour", "1234567", "a"},
         "--border-colour takes a colour as #RRGGBB or RRGGBB, not \"1234567\""},
        {{snippet, "--border-color=#ABCDEF0", "a"},
         "--border-color takes a colour as #RRGGBB or RRGGBB, not \"#ABCDEF0\""},
        {{snippet, "--snippet-style", "css", "a"}, "--snippet-style takes hybrid or images, not \"css\""},
        {{snippet, "--snippet-style=", "a"}, "--snippet-style takes hybrid or images, not \"\""},
        {{snippet, "--round", "top", "a"}, round + "\"top\""},
        {{snippet, "--round", "", "a"}, round + "\"\""},
        {{snippet, "--round", "top-left,", "a"}, round + "\"top-left,\""},
        {{snippet, "--round", "all,top-left", "a"}, round + "\"all,top-left\""},
        {{snippet, "--round", "Top-Left", "a"}, round + "\"Top-Left\""},
        {{snippet, "--round", "top-left bottom-left", "a"}, round + "\"top-left bottom-left\""},
        {{snippet, "--preview", "", "a"}, "--preview takes a file's name, not \"\""},
        {{snippet, "--preview", "look/", "a"}, "--preview takes a file's name, not \"look/\""},
        {{snippet, "--preview", "..", "a"}, "--preview takes a file's name, not the folder \"..\""},
        {{snippet, "--preview", "a", "a"}, "--preview takes a file other than PAGE, not \"a.html\""},
        // The same file by another spelling, or a tile beside the snippet.
        {{snippet, "--preview", "B/./s.html", "B/s.html"}, "--preview takes a file other than PAGE, not \"B/./s.html\""},
        {{snippet, "--preview", "./s", "s"}, "--preview takes a file other than PAGE, not \"./s.html\""},
        {{snippet, "--preview", "B//s.html", "B/s"}, "--preview takes a file other than PAGE, not \"B//s.html\""},
        {{snippet, "--preview", "out/box-41-0000ff-top-left.png", "out/s"},
         "--preview takes a file other than the tiles, not \"out/box-41-0000ff-top-left.png\""},
        {{snippet, "--size=16", "--round=bottom-right", "--preview=./box-16-0000ff-bottom-right.png", "s"},
         "--preview takes a file other than the tiles, not \"./box-16-0000ff-bottom-right.png\""},
        {{snippet, "a", "--preview"}, "--preview needs a value"},
        // The box's options belong to a snippet; the first given is named.
        {{"--width", "480", "a"}, "--width is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--size=8", "--snippet-style=images", "--width=480", "a"},
         "--snippet-style is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--border", "2", "a"}, "--border is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--border-colour", "#000000", "a"}, "--border-colour is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--border-color", "#000000", "a"}, "--border-color is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--round", "all", "a"}, "--round is for the e-mail snippet and needs --snippet BASE_URL"},
        {{"--preview", "look.html", "a"}, "--preview is for the e-mail snippet and needs --snippet BASE_URL"},
        // The snippet must not be named like one of the box's tiles.
        {{snippet, "--size", "16", "--corner", "336699", "out/box-16-336699-bottom-left.png"},
         "PAGE must not be named like one of the tiles, \"box-16-336699-bottom-left.png\""},
    };
    for (const auto& [arguments, problem] : cases) {
        EXPECT_EQ(Refusal(arguments), "orbelle-make: " + problem + " (see orbelle-make --help)")
            << testing::PrintToString(arguments);
    }
    // Beside a snippet, a page tile's name or a square corner's is no tile's.
    EXPECT_EQ(Parse({snippet, "corner1.png"}).pagePath, "corner1.png");
    EXPECT_EQ(Parse({snippet, "--size=16", "--round=top-left", "box-16-0000ff-top-right.png"}).pagePath,
              "box-16-0000ff-top-right.png");
}

}  // namespace
}  // namespace orbelle::test
