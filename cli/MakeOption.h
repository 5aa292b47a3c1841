#pragma once

#include <string>
#include <vector>

namespace orbelle {

struct MakeRequest;

// What an option's value is: what a missing one is told, and what the shell
// completion offers for it.
enum class OptionValue {
    None,     // a question about the program: --help, --version
    Colour,   // #RRGGBB or RRGGBB; a missing one may be a "#" the shell ate
    Choice,   // one of the words of its placeholder, as large|small|N
    Corners,  // "all" or corner names between commas
    File,     // a file's name
    Free,     // anything else: a number, an address
};

// Where --help lists an option: among all, or among those of the snippet's
// box, which are refused without --snippet.
enum class OptionGroup { Any, Snippet };

// One option of orbelle-make as the parser, --help, the shell completion and
// the tests read it.
struct MakeOption {
    const char* name;         // as the usage lines show it
    const char* alias;        // another name for it, or nullptr
    const char* placeholder;  // the value in --help, as COLOUR or jpeg|png; "" for none
    OptionValue value;
    OptionGroup group;
    const char* help;  // its lines in --help, between newlines
    void (*read)(MakeRequest& request, const std::string& option, const std::string& value);
};

// Its names as --help lists them: a short one before the long ones.
std::vector<std::string> NamesOf(const MakeOption& option);

// The words a Choice offers: those of its placeholder between "|" that are
// not a placeholder themselves (N of large|small|N).
std::vector<std::string> ChoiceWords(const MakeOption& option);

}  // namespace orbelle
