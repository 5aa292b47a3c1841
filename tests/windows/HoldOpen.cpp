// Holds a file open as a browser showing a page or a viewer showing a tile
// may: for reading, without letting it be replaced, until a second file
// appears (or a minute has passed). With "delete" it lets the file be
// deleted, as most browsers do; Windows still replaces no file held open.
//   hold_open FILE RELEASE [delete]
// Prints "held" once it holds the file; exits 1 if it cannot open it.
#include <cstdio>
#include <cwchar>

#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && !(argc == 4 && std::wcscmp(argv[3], L"delete") == 0)) return 2;
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (argc == 4 ? FILE_SHARE_DELETE : 0);
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    std::puts("held");
    std::fflush(stdout);
    for (int waited = 0; waited < 60000 && GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES; waited += 20) {
        Sleep(20);
    }
    CloseHandle(file);
    return 0;
}
