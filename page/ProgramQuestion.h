#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbelle {

// A question about the program instead of work for it; both programs answer
// it by one rule.
enum class ProgramQuestion { None, Help, Version };

// What one argument asks: --help and -h the help, and on Windows "/?" and
// "-?" too, as its own programs take them; --version the version.
ProgramQuestion QuestionOf(std::string_view argument);

// The first question before "--", answered whatever else the line holds, as
// GNU programs do; after "--" a "--help" is an argument like any other.
ProgramQuestion FirstQuestion(const std::vector<std::string>& arguments);

}  // namespace orbelle
