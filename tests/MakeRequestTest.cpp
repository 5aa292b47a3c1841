#include "MakeRequest.h"

#include <gtest/gtest.h>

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
        {{"a", "--corner"}, "--corner needs a value"},
        {{"--corner", "blue", "a"}, "--corner takes a colour as #RRGGBB or RRGGBB, not \"blue\""},
        {{"--background=#12345", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345\""},
        {{"--background=#12345G", "a"}, "--background takes a colour as #RRGGBB or RRGGBB, not \"#12345G\""},
        {{"--size", "medium", "a"}, "--size takes large or small, not \"medium\""},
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

}  // namespace
}  // namespace orbelle::test
