#include "UsageText.h"

#include "MakeRequest.h"

#include <string_view>

namespace orbelle {
namespace {

constexpr std::string_view kAbout = R"(
Writes corner1.jpg ... corner4.jpg and side1.jpg ... side4.jpg into PAGE's
folder, then the HTML page PAGE that lays them out round a table cell, and
prints each path as it is written.

)";

constexpr std::string_view kValues = R"(
A COLOUR is #RRGGBB or RRGGBB. PAGE and FILE get ".html" when they have no
extension; PAGE must not name a folder or one of the tiles, and FILE neither,
nor PAGE, by any spelling or link.
Exit status: 0 done, 1 a file could not be written, 2 bad arguments.
)";

// A usage line's start, and where its continuation lines begin.
constexpr std::string_view kProgram = "orbelle-make ";
constexpr std::size_t kUsageIndent = 20;
// An option's description starts in this column, or below a longer name.
constexpr std::size_t kHelpColumn = 23;

std::string WithValue(const MakeOption& option, const std::string& name) {
    const std::string_view placeholder = option.placeholder;
    return placeholder.empty() ? name : name + " " + std::string(placeholder);
}

// One form of the command: its items three to a line, then PAGE.
std::string UsageLines(std::string_view start, const std::vector<std::string>& items) {
    std::string lines(start);
    lines += kProgram;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) lines += i % 3 == 0 ? "\n" + std::string(kUsageIndent, ' ') : " ";
        lines += items[i];
    }
    return lines + " PAGE\n";
}

std::string Usage() {
    std::vector<std::string> any, snippet{"--snippet BASE_URL"}, questions;
    for (const MakeOption& option : MakeOptions()) {
        const std::string item = std::string("[").append(WithValue(option, option.name)).append("]");
        if (option.value == OptionValue::None) {
            questions.emplace_back(option.name);
        } else if (option.group == OptionGroup::Any) {
            any.push_back(item);
        } else {
            snippet.push_back(item);
        }
    }
    snippet.emplace_back("[the options above]");
    std::string text = UsageLines("Usage: ", any) + UsageLines("       ", snippet);
    text += "       " + std::string(kProgram);
    for (std::size_t i = 0; i < questions.size(); ++i) text += (i > 0 ? " | " : "") + questions[i];
    return text + "\n";
}

// "  --name VALUE  what it does", its later lines below the first.
std::string Entry(const MakeOption& option) {
    std::string label;
    for (const std::string& name : NamesOf(option)) label += (label.empty() ? "" : ", ") + WithValue(option, name);
    std::string entry = "  " + label;
    const std::string indent(kHelpColumn, ' ');
    if (entry.size() < kHelpColumn) {
        entry.resize(kHelpColumn, ' ');
    } else {
        entry += "\n" + indent;
    }
    for (const char c : std::string_view(option.help)) entry += c == '\n' ? "\n" + indent : std::string(1, c);
    return entry + "\n";
}

std::string Entries(OptionGroup group) {
    std::string entries;
    for (const MakeOption& option : MakeOptions()) {
        if (option.group == group) entries += Entry(option);
    }
    return entries;
}

}  // namespace

std::string UsageText() {
    return Usage() + std::string(kAbout) + Entries(OptionGroup::Any) + "\nWith --snippet only:\n" +
           Entries(OptionGroup::Snippet) + std::string(kValues);
}

}  // namespace orbelle
