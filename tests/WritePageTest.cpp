#include "BuiltInResources.h"
#include "TestSupport.h"
#include "WritePage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orbelle::test {
namespace {

const std::string kSource = ORBELLE_SOURCE_DIR;

std::string Fixture(const std::string& name) { return ReadText(kSource + "/tests/fixtures/" + name); }

struct PageCase {
    CornerSize size;
    Colour background;
    Colour corner;
    const char* fixture;
};

TEST(WritePage, FillsTheTemplateOfTheCornerSize) {
    const PageCase cases[] = {
        {CornerSize::Large, kWhite, kBlue, "page-large-FFFFFF-0000FF.html"},
        {CornerSize::Small, kWhite, kBlue, "page-small-FFFFFF-0000FF.html"},
        {CornerSize::Large, MakeColour(0x12, 0x34, 0x56), MakeColour(0xAB, 0xCD, 0xEF),
         "page-large-123456-ABCDEF.html"},
        {CornerSize::Small, MakeColour(0x12, 0x34, 0x56), MakeColour(0xAB, 0xCD, 0xEF),
         "page-small-123456-ABCDEF.html"},
    };
    for (const PageCase& c : cases) {
        TestFolder folder;
        WritePage(folder / "Table.html", {c.background, c.corner, c.size});
        EXPECT_EQ(ReadText(folder / "Table.html"), Fixture(c.fixture)) << c.fixture;
    }
}

TEST(WritePage, ReplacesALongerPageEntirely) {
    TestFolder folder;
    WriteText(folder / "Table.html", std::string(100000, 'x'));
    WritePage(folder / "Table.html", Settings{});
    EXPECT_EQ(ReadText(folder / "Table.html"), Fixture("page-large-FFFFFF-0000FF.html"));
}

TEST(WritePage, ReportsAPageThatCannotBeWritten) {
    TestFolder folder;
    WriteText(folder / "file", "x");
    std::filesystem::create_directory(folder / "dir.html");
    const Settings page;
    EXPECT_EQ(MessageOf([&] { WritePage(folder / "missing/Table.html", page); }),
              "Cannot create file \"" + folder / "missing/Table.html" + "\". No such file or directory");
    EXPECT_EQ(MessageOf([&] { WritePage(folder / "file/Table.html", page); }),
              "Cannot create file \"" + folder / "file/Table.html" + "\". Not a directory");
    EXPECT_EQ(MessageOf([&] { WritePage(folder / "dir.html", page); }),
              "Cannot create file \"" + folder / "dir.html" + "\". Is a directory");
    EXPECT_EQ(MessageOf([&] { WritePage("/dev/full", page); }), "Stream write error");
    EXPECT_FALSE(Exists(folder / "missing"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "dir.html"));
}

TEST(ResourceBytes, FindsTheTemplatesWhateverTheCase) {
    const auto text = [](const std::string& name) {
        const std::span<const std::uint8_t> bytes = ResourceBytes(name);
        return std::string(bytes.begin(), bytes.end());
    };
    for (const char* name : {"lcorners", "LCORNERS", "LCorners"}) {
        EXPECT_EQ(text(name), ReadText(kSource + "/resources/LCORNERS.html")) << name;
    }
    EXPECT_EQ(text("scorners"), ReadText(kSource + "/resources/SCORNERS.html"));
    EXPECT_EQ(MessageOf([&] { text("xcorners"); }), "Resource xcorners not found");
}

TEST(Templates, AreAsciiWithCrLfAfterEveryLineButTheLast) {
    for (const BuiltInResource& resource : BuiltInResources()) {
        const std::string text(resource.bytes.begin(), resource.bytes.end());
        int lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            ASSERT_LT(static_cast<unsigned char>(text[i]), 0x80) << resource.name;
            if (text[i] == '\n') {
                ++lines;
                ASSERT_EQ(text[i - 1], '\r') << resource.name << " at " << i;
                ASSERT_NE(text[i - 2], ' ') << resource.name << " trailing blank at " << i;
            }
        }
        EXPECT_EQ(lines, 44) << resource.name;
        EXPECT_TRUE(text.ends_with("</html>")) << resource.name;
    }
}


}  // namespace
}  // namespace orbelle::test
