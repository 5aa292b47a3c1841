// orbelle-make.exe gives the console it ran in its code page back: after
// its version, a usage error and a run that wrote a page. Needs a console
// (ConsoleCodePage.sh gives Wine one); writes what it found, one case to a
// line, into the report file.
//   console_code_page ORBELLE_MAKE SCRATCH_FOLDER REPORT
// Exits 1 if the code page was left changed after any case.
#include <cstdio>
#include <string>

#include <windows.h>

namespace {

constexpr UINT kUsersCodePage = 850;

// Runs a program in this console until it ends.
void Run(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started)) {
        return;
    }
    WaitForSingleObject(started.hProcess, 60000);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) return 2;
    const std::wstring make = Quoted(argv[1]), scratch = argv[2];
    std::FILE* report = _wfopen(argv[3], L"w");
    if (report == nullptr || !SetConsoleOutputCP(kUsersCodePage)) return 2;
    int status = 0;
    const auto check = [&](const char* after) {
        const UINT now = GetConsoleOutputCP();
        std::fprintf(report, "%u after %s\n", now, after);
        if (now != kUsersCodePage) status = 1;
        SetConsoleOutputCP(kUsersCodePage);
    };

    Run(make + L" --version");
    check("--version");
    Run(make + L" --size huge " + Quoted(scratch + L"\\refused.html"));
    check("a usage error");
    Run(make + L" " + Quoted(scratch + L"\\page.html"));
    check("a page written");

    std::fclose(report);
    return status;
}
