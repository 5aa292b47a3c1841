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
#include "UsageText.h"

// stdio rather than iostream, whose start-up builds locales that nothing here uses.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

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
        orbelle::PrintText(orbelle::UsageText());
        return orbelle::WithOutputWritten("orbelle-make", 0);
    }
    if (request.version) {
        orbelle::PrintText(std::string("orbelle-make ") + orbelle::kVersion + "\n" + orbelle::kVersionNotice);
        return orbelle::WithOutputWritten("orbelle-make", 0);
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
    return orbelle::WithOutputWritten("orbelle-make", 0);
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
