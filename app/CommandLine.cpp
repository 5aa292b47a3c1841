#include "CommandLine.h"

#include "OrbelleVersion.h"
#include "ProgramQuestion.h"
#include "StandardOutput.h"

#include <string>

namespace orbelle {

namespace {

constexpr const char* kHelp = R"(Usage: orbelle [QT-OPTION]...
       orbelle --help | --version

Opens Orbelle's window: pick the colour of the web page and of the rounded
box and the corner size, see the eight tiles in a live preview, and "Create
corners" writes them and an HTML page that lays them out round a table cell.
orbelle-make writes the same files with no window.

  -h, --help  show this text and exit
  --version   show the version and licence and exit

Other options go to Qt, such as -platform offscreen; see orbelle(1).
)";

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    switch (FirstQuestion({argv + 1, argv + argc})) {
    case ProgramQuestion::Help:
        PrintText(kHelp);
        return WithOutputWritten("orbelle", 0);
    case ProgramQuestion::Version:
        PrintText(std::string("orbelle ") + kVersion + "\n" + kVersionNotice);
        return WithOutputWritten("orbelle", 0);
    case ProgramQuestion::None:
        break;
    }
    return std::nullopt;
}

}  // namespace orbelle
