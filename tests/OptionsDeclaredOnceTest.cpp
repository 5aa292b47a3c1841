// Every text that names orbelle-make's options names those of MakeOptions()
// and no other: --help, the bash completion, the manual and the README.
#include "MakeRequest.h"
#include "ProgramQuestion.h"
#include "TestSupport.h"
#include "TextLines.h"
#include "UsageText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>

namespace orbelle::test {
namespace {

using Names = std::set<std::string>;

Names AllNames() {
    Names names;
    for (const MakeOption& option : MakeOptions()) {
        for (const std::string& name : NamesOf(option)) names.insert(name);
    }
    return names;
}

// The options named in the text, by a dash at a word's start; "\-" is a
// dash in a manual page.
Names NamesIn(std::string text) {
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    static const std::regex name(R"((^|[^A-Za-z0-9-])(--?[a-z][a-z-]*|--)(?![A-Za-z0-9-]))");
    Names names;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), name); m != std::sregex_iterator(); ++m) {
        names.insert((*m)[2]);
    }
    return names;
}

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t start = text.find(from);
    EXPECT_NE(start, std::string::npos) << from;
    if (start == std::string::npos) return "";
    const std::size_t end = text.find(to, start + from.size());
    EXPECT_NE(end, std::string::npos) << to;
    return text.substr(start + from.size(), end - start - from.size());
}

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// A synopsis names every option, by one of its names at least, and nothing
// that is not one ("--" ends the options).
void ExpectEveryOptionAndNoOther(const std::string& what, const std::string& synopsis) {
    const Names named = NamesIn(synopsis);
    for (const MakeOption& option : MakeOptions()) {
        bool found = false;
        for (const std::string& name : NamesOf(option)) found = found || named.contains(name);
        EXPECT_TRUE(found) << what << " leaves out " << option.name << ":\n" << synopsis;
    }
    Names known = AllNames();
    known.insert("--");
    for (const std::string& name : named) EXPECT_TRUE(known.contains(name)) << what << " names " << name;
}

TEST(OptionsDeclaredOnce, HelpListsEachOptionByAllItsNames) {
    const std::string help = UsageText();
    EXPECT_EQ(Output("'" ORBELLE_MAKE "' --help"), help);
    std::string list;
    for (const std::string& line : SplitLines(help)) {
        if (line.starts_with("  -")) list += line.substr(0, line.find("  ", 2)) + "\n";
    }
    EXPECT_EQ(NamesIn(list), AllNames()) << list;
    ExpectEveryOptionAndNoOther("--help's usage", help.substr(0, help.find("\n\n")));
}

TEST(OptionsDeclaredOnce, CompletionOffersEachOptionAndTheEndOfOptions) {
    const std::string offered = Output("bash -c 'source \"" ORBELLE_COMPLETION
                                       "\"; COMP_WORDS=(orbelle-make -); COMP_CWORD=1; _orbelle_make; "
                                       "printf \"%s\\n\" \"${COMPREPLY[@]}\"'");
    Names expected = AllNames();
    expected.insert("--");
    const std::vector<std::string> lines = SplitLines(offered);
    EXPECT_EQ(Names(lines.begin(), lines.end()), expected) << offered;
}

TEST(OptionsDeclaredOnce, ManualDescribesEachOptionByAllItsNames) {
    const std::string manual = ReadText(ORBELLE_SOURCE_DIR "/man/orbelle-make.1.in");
    // The line after each .TP of OPTIONS is what it describes.
    std::string headings;
    const std::vector<std::string> lines = SplitLines(Between(manual, ".SH OPTIONS\n", ".SH EXIT STATUS"));
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == ".TP") headings += lines[i + 1] + "\n";
    }
    Names expected = AllNames();
    expected.insert("--");
    EXPECT_EQ(NamesIn(headings), expected) << headings;
    ExpectEveryOptionAndNoOther("the manual's synopsis", Between(manual, ".SH SYNOPSIS\n", ".SH "));
}

// The README shows --help's usage lines as they are.
TEST(OptionsDeclaredOnce, ReadmeSynopsisIsTheUsageOfHelp) {
    const std::string readme = ReadText(ORBELLE_SOURCE_DIR "/README.md");
    const std::string synopsis = Between(readme, "## From the command line\n\n```text\n", "```");
    const std::string help = UsageText();
    std::string usage;
    for (const std::string& line : SplitLines(help.substr(0, help.find("\n\n") + 1))) usage += line.substr(7) + "\n";
    EXPECT_EQ(synopsis, usage);
    ExpectEveryOptionAndNoOther("the README's synopsis", synopsis);
}

// The table's marks agree with what the options do: the questions are those
// both programs answer, a COLOUR is marked a colour, a choice offers words.
TEST(OptionsDeclaredOnce, MarksAgreeWithTheOptions) {
    for (const MakeOption& option : MakeOptions()) {
        const bool question = option.value == OptionValue::None;
        for (const std::string& name : NamesOf(option)) {
            EXPECT_EQ(QuestionOf(name) != ProgramQuestion::None, question) << name;
        }
        EXPECT_EQ(question, option.read == nullptr) << option.name;
        EXPECT_EQ(option.value == OptionValue::Colour, std::string(option.placeholder) == "COLOUR") << option.name;
        EXPECT_EQ(option.value == OptionValue::Choice, !ChoiceWords(option).empty()) << option.name;
    }
}

}  // namespace
}  // namespace orbelle::test
