// Holds a folder as a run writing into it does, until a second file appears
// (or a minute has passed): what another run waits for, or, killed, what a
// run that died leaves.
//   hold_folder FOLDER RELEASE
// Prints "held" once it holds the folder.
#include "OutputFolder.h"

#include <cstdio>
#include <filesystem>

#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const orbelle::OutputFolder folder{std::filesystem::path(argv[1])};
    std::puts("held");
    std::fflush(stdout);
    for (int waited = 0; waited < 60000 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; waited += 20) {
        Sleep(20);
    }
    return 0;
}
