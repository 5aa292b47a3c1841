// Writes orbelle-make's bash completion from its template, with the options
// and their values from the table that the program itself reads.
//   write-completion TEMPLATE OUTPUT
#include "EmailBox.h"
#include "MakeRequest.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using orbelle::MakeOption;
using orbelle::OptionValue;

std::string Joined(const std::vector<std::string>& words, const std::string& between) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

std::string Names(const MakeOption& option, const std::string& between) {
    return Joined(orbelle::NamesOf(option), between);
}

// What completes the value typed so far ($value) after the option.
std::string Completer(const MakeOption& option) {
    switch (option.value) {
    case OptionValue::Choice:
        return "mapfile -t COMPREPLY < <(compgen -W '" + Joined(orbelle::ChoiceWords(option), " ") +
               "' -- \"$value\")";
    case OptionValue::Corners:
        return "_orbelle_make_corners \"$value\"";
    case OptionValue::File:
        return "_orbelle_make_files \"$value\"";
    default:
        return "";
    }
}

// One arm for each option whose value is completed, and one for the rest
// that take a value, which is left to the user.
std::string ValueCases() {
    std::string cases;
    std::vector<std::string> free;
    for (const MakeOption& option : orbelle::MakeOptions()) {
        if (option.value == OptionValue::None) continue;
        const std::string completer = Completer(option);
        if (completer.empty()) {
            free.push_back(Names(option, " | "));
        } else {
            cases += "        " + Names(option, " | ") + ")\n            " + completer + "\n            return ;;\n";
        }
    }
    return cases + "        " + Joined(free, " | ") + ")\n            return ;;\n";
}

std::string AllNames() {
    std::vector<std::string> names;
    for (const MakeOption& option : orbelle::MakeOptions()) names.push_back(Names(option, " "));
    return Joined(names, " ");
}

std::string CornerNames() {
    std::string names;
    for (const orbelle::BoxCorner corner : orbelle::kBoxCorners) {
        names.append(names.empty() ? "" : " ").append(orbelle::BoxCornerName(corner));
    }
    return names;
}

void Fill(std::string& text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at == std::string::npos) throw std::runtime_error("the template has no " + placeholder);
    text.replace(at, placeholder.size(), value);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write-completion TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "write-completion: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream read;
    read << in.rdbuf();
    std::string text = read.str();
    try {
        Fill(text, "@VALUE_CASES@", ValueCases());
        Fill(text, "@OPTIONS@", AllNames());
        Fill(text, "@CORNERS@", CornerNames());
    } catch (const std::exception& error) {
        std::cerr << "write-completion: " << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "write-completion: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
