// Holds a file open as a browser showing a page or a viewer showing a tile
// may: for reading, without letting it be deleted or replaced, until a
// second file appears (or a minute has passed).
//   hold_open FILE RELEASE
// Prints "held" once it holds the file; exits 1 if it cannot open it.
#include <cstdio>

#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) return 2;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    std::puts("held");
    std::fflush(stdout);
    for (int waited = 0; waited < 60000 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; waited += 20) {
        Sleep(20);
    }
    CloseHandle(file);
    return 0;
}
