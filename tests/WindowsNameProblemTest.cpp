/*
 * Pins down the wording of two checks on what Windows cannot hold: WindowsNameProblem takes one
 * name, WindowsPathProblem a whole path. Both answer with a text that quotes the name at fault, or
 * with an empty text when there is nothing to say. The tests are tables of input and full expected
 * text, run row by row, and a mismatch is reported with its input while the remaining rows still
 * run.
 */
#include "WindowsNameProblem.h"

#include <gtest/gtest.h>

namespace orbelle::test {
namespace {

// A device is known by what stands before the first dot, in upper or lower case and without spaces
// at its end: "com1.txt.html" is COM1, "Aux .html" is AUX. That part must match whole: CONSOLE,
// COM10 and LPT0 pass. "." and ".." pass too, although they end in a dot.
TEST(WindowsNameProblem, SaysWhatKeepsWindowsFromHoldingTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"CON", "\"CON\" is the name of the device CON"},
        {"CON.html", "\"CON.html\" is the name of the device CON"},
        {"nul", "\"nul\" is the name of the device NUL"},
        {"Prn.htm", "\"Prn.htm\" is the name of the device PRN"},
        {"com1.txt.html", "\"com1.txt.html\" is the name of the device COM1"},
        {"LPT9.html", "\"LPT9.html\" is the name of the device LPT9"},
        {"Aux .html", "\"Aux .html\" is the name of the device AUX"},
        {"page.", "\"page.\" ends in a dot, which Windows drops"},
        {"sp2.html ", "\"sp2.html \" ends in a space, which Windows drops"},
        {"a*b.html", "\"a*b.html\" holds \"*\", which no name may hold"},
        {"page?.html", "\"page?.html\" holds \"?\", which no name may hold"},
        {"a|b.html", "\"a|b.html\" holds \"|\", which no name may hold"},
        {"a:b.html", "\"a:b.html\" holds \":\", which no name may hold"},
        {"a<b>.html", "\"a<b>.html\" holds \"<\", which no name may hold"},
        {"say\"hi\".html", "\"say\"hi\".html\" holds \"\"\", which no name may hold"},
        {"tab\there", "\"tab\there\" holds the control character 0x09, which no name may hold"},
        {"\x01.html", "\"\x01.html\" holds the control character 0x01, which no name may hold"},
        {"end\x1f", "\"end\x1f\" holds the control character 0x1F, which no name may hold"},
        // Names that only look like the others.
        {"corners.html", ""},
        {"CONSOLE.html", ""},
        {"COM10.html", ""},
        {"LPT0.html", ""},
        {"nul-page.html", ""},
        {"my con.html", ""},
        {".hidden", ""},
        {"a b.html", ""},
        {"gr\u00f6\u00dfe \u00f1.html", ""},
        {".", ""},
        {"..", ""},
    };
    for (const auto& [name, problem] : cases) EXPECT_EQ(WindowsNameProblem(name), problem) << name;
}

// Every name of the path is checked, the folders' too; the drive or share
// holds none, and a drive letter stands only before a separator.
TEST(WindowsNameProblem, FindsTheFirstNameOfThePathThatWindowsCannotHold) {
    // Both kinds of slash split a path, and the first name at fault from the left is the one told:
    // out\a*b\nul.html gives "a*b", not "nul". "C:" alone is a drive, but "a:b.html" is a name
    // with a colon. Server and share are passed over, so \\srv.\nul\corners.html has no problem.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\site\\CON.html", "\"CON.html\" is the name of the device CON"},
        {"C:/site/page.", "\"page.\" ends in a dot, which Windows drops"},
        {"aux/p.html", "\"aux\" is the name of the device AUX"},
        {"site dir /p.html", "\"site dir \" ends in a space, which Windows drops"},
        {"out\\a*b\\nul.html", "\"a*b\" holds \"*\", which no name may hold"},
        {"a:b.html", "\"a:b.html\" holds \":\", which no name may hold"},
        {"out/a:b.html", "\"a:b.html\" holds \":\", which no name may hold"},
        {"\\\\?\\C:\\dir.\\p.html", "\"dir.\" ends in a dot, which Windows drops"},
        {"\\\\?\\UNC\\server\\share\\com3", "\"com3\" is the name of the device COM3"},
        {"\\\\server\\share\\x\\page?.html", "\"page?.html\" holds \"?\", which no name may hold"},
        {"C:\\site\\corners.html", ""},
        {"C:", ""},
        {"C:\\", ""},
        {"c:/site/", ""},
        {"\\\\?\\C:\\site\\corners.html", ""},
        {"\\\\.\\C:\\site\\corners.html", ""},
        {"\\\\?\\UNC\\srv.\\con\\corners.html", ""},
        {"\\\\srv.\\nul\\corners.html", ""},
        {"//srv/share/corners.html", ""},
        {"../up/./p.html", ""},
        {"out//p.html", ""},
        {"/site/p.html", ""},
        {"p.html", ""},
        {"", ""},
    };
    for (const auto& [path, problem] : cases) EXPECT_EQ(WindowsPathProblem(path), problem) << path;
}

}  // namespace
}  // namespace orbelle::test
