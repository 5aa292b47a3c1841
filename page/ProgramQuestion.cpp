#include "ProgramQuestion.h"

namespace orbelle {

#ifdef _WIN32
constexpr bool kWindowsHelp = true;
#else
constexpr bool kWindowsHelp = false;
#endif

ProgramQuestion QuestionOf(std::string_view argument) {
    if (argument == "--help" || argument == "-h") return ProgramQuestion::Help;
    if (kWindowsHelp && (argument == "/?" || argument == "-?")) return ProgramQuestion::Help;
    if (argument == "--version") return ProgramQuestion::Version;
    return ProgramQuestion::None;
}

ProgramQuestion FirstQuestion(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        const ProgramQuestion question = QuestionOf(argument);
        if (question != ProgramQuestion::None) return question;
    }
    return ProgramQuestion::None;
}

}  // namespace orbelle
