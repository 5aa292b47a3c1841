#include "CommandLine.h"

#include "OrbelleVersion.h"
#include "ProgramQuestion.h"

#include <cstdio>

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

// A help text cut short (standard output full or closed) must not pass.
int WithOutputWritten() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fputs("orbelle: cannot write to standard output.\n", stderr);
    return 1;
}

}  // namespace

std::optional<int> AnswerWithoutWindow(int argc, char** argv) {
    switch (FirstQuestion({argv + 1, argv + argc})) {
    case ProgramQuestion::Help:
        std::fputs(kHelp, stdout);
        return WithOutputWritten();
    case ProgramQuestion::Version:
        std::printf("orbelle %s\n%s", kVersion, kVersionNotice);
        return WithOutputWritten();
    case ProgramQuestion::None:
        break;
    }
    return std::nullopt;
}

}  // namespace orbelle
