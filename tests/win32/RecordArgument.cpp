// A stand-in for the program that opens HTML files: appends the file it is
// asked to open to "opened.txt" beside itself, one line each, and ends.
//   record_argument FILE
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    wchar_t self[32768];
    const DWORD length = GetModuleFileNameW(nullptr, self, 32768);
    std::wstring log(self, length);
    log.resize(log.find_last_of(L"\\/") + 1);  // its folder, with the separator
    log += L"opened.txt";
    FILE* file = _wfopen(log.c_str(), L"a");
    if (file == nullptr) return 1;
    for (int argument = 1; argument < argc; ++argument) std::fwprintf(file, L"%ls\n", argv[argument]);
    std::fclose(file);
    return 0;
}
