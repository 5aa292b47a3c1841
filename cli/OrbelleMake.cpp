// orbelle-make: writes the eight tiles and the page that "Create corners"
// writes, for scripts and site builds.
#include "BrokenPipe.h"
#include "CreateCorners.h"
#include "FileError.h"
#include "FileIO.h"
#include "MakeRequest.h"
#include "OrbelleError.h"
#include "OrbelleVersion.h"
#include "OutputFolder.h"
#include "StandardOutput.h"

// stdio rather than iostream, whose start-up builds locales that nothing here uses.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr const char* kUsage = R"(Usage: orbelle-make [--background COLOUR] [--corner COLOUR] [--size large|small|N]
                    [--density 1|2] [--format jpeg|png] [--snippet BASE_URL] PAGE
       orbelle-make --snippet BASE_URL [--width PX] [--snippet-style hybrid|images]
                    [--border PX] [--border-colour COLOUR] [--round LIST]
                    [--preview FILE] [the options above] PAGE
       orbelle-make --help | --version

Writes corner1.jpg ... corner4.jpg and side1.jpg ... side4.jpg into PAGE's
folder, then the HTML page PAGE that lays them out round a table cell, and
prints each path as it is written.

  --background COLOUR  the web page's colour around the box (default #FFFFFF)
  --corner COLOUR      the colour of the rounded box (default #0000FF)
  --size large|small|N corners of N pixels, 4 to 116; large is 41, small 25
                       (default large)
  --density 1|2        2: tiles of twice the pixels for the same page, N at
                       most 58 (default 1)
  --format jpeg|png    png: corner1.png ... side4.png, the box's colour with a
                       transparent outside, for any background (default jpeg,
                       with --snippet png)
  --snippet BASE_URL   write in PAGE's place an HTML fragment for e-mail, a box
                       of any height whose images are at BASE_URL, an absolute
                       http:// or https:// address of the folder the tiles go
                       up to; the tiles are only the rounded corners, named for
                       what they show, such as box-41-0000ff-top-left.png
  -h, --help           show this text and exit (on Windows /? and -? too)
  --version            show the version and licence and exit

With --snippet only:
  --width PX           the box's width; narrower screens shrink it (default
                       600, at least 2N)
  --snippet-style hybrid|images
                       hybrid: CSS rounded corners, the corner images for
                       classic Outlook only; images: the images for every
                       client (default hybrid)
  --border PX          a border of PX pixels round the box, 1 to N - 1
  --border-colour COLOUR, --border-color COLOUR
                       the border's colour (default #000000)
  --round LIST         the corners to round, all or a comma list of top-left,
                       top-right, bottom-left and bottom-right; the others are
                       square (default all)
  --preview FILE       also write FILE, a page that shows the snippet with the
                       tiles on disk as modern clients and classic Outlook
                       draw it, without pictures and in dark mode, each on a
                       light and on a dark background

A COLOUR is #RRGGBB or RRGGBB. PAGE and FILE get ".html" when they have no
extension; PAGE must not name a folder or one of the tiles, and FILE neither,
nor PAGE, by any spelling or link.
Exit status: 0 done, 1 a file could not be written, 2 bad arguments.
)";

// The paths printed are the program's output for scripts: a list cut short
// (standard output full or closed) must not pass for a whole one.
int WithOutputWritten(int status) {
    const int error = orbelle::StandardOutputError();
    if (error == 0) return status;
    std::fprintf(stderr, "orbelle-make: cannot write standard output: %s\n", orbelle::Reason(error).c_str());
    return 1;
}


// The arguments after the program's name, as UTF-8 text.
using Arguments = std::vector<std::string>;

int Run(const Arguments& arguments) {
    orbelle::MakeRequest request;
    try {
        request = orbelle::ParseMakeRequest(arguments);
    } catch (const orbelle::UsageError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    if (request.help) {
        orbelle::PrintText(kUsage);
        return WithOutputWritten(0);
    }
    if (request.version) {
        orbelle::PrintText(std::string("orbelle-make ") + orbelle::kVersion + "\n" + orbelle::kVersionNotice);
        return WithOutputWritten(0);
    }
    orbelle::OutputFolder::SetWaitNotice([](const std::filesystem::path& folder) {
        std::fprintf(stderr, "orbelle-make: waiting for another run writing into \"%s\"\n",
                     orbelle::FullPath(folder).c_str());
    });
    try {
        const auto print = [](const std::filesystem::path& path) {
            orbelle::PrintText(orbelle::PathText(path) + "\n");
        };
        const std::filesystem::path page = orbelle::PathFromText(request.pagePath);
        if (request.snippetBase) {
            orbelle::CreateCornersForEmail(page, request.box, *request.snippetBase,
                                          orbelle::PathFromText(request.previewPath), print);
        } else {
            orbelle::CreateCorners(page, request.settings, print);
        }
    } catch (const orbelle::OrbelleError& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "orbelle-make: %s\n", orbelle::CommandLineText(error).c_str());
        return 1;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fprintf(stderr, "orbelle-make: %s\n", orbelle::DisplayText(error.what()).c_str());
        return 1;
    }
    return WithOutputWritten(0);
}

}  // namespace

#ifdef _WIN32
namespace {

// The console's own output code page, 0 without a console. The console
// outlives the program and is its user's: it gets its code page back however
// the program ends, by returning or by Ctrl+C, Ctrl+Break or the console's
// closing, which end it without a return.
UINT consoleCodePage = 0;

void RestoreConsoleCodePage() {
    if (consoleCodePage != 0) SetConsoleOutputCP(consoleCodePage);
}

BOOL WINAPI RestoreBeforeEnding(DWORD) {
    RestoreConsoleCodePage();
    return FALSE;  // the system's own handling then ends the program
}

}  // namespace

// Windows hands a program its arguments as UTF-16 here, in full; the main()
// of the C runtime would get them in the system's code page, losing letters.
// What it prints goes out as UTF-8, which a console shows as such.
int wmain(int argc, wchar_t** argv) {
    consoleCodePage = GetConsoleOutputCP();
    SetConsoleCtrlHandler(RestoreBeforeEnding, TRUE);
    SetConsoleOutputCP(CP_UTF8);
    Arguments arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(orbelle::PathText(argv[i]));
    const int status = Run(arguments);
    RestoreConsoleCodePage();
    return status;
}
#else
int main(int argc, char** argv) {
    orbelle::FailWritesToBrokenPipes();
    return Run({argv + 1, argv + argc});
}
#endif
