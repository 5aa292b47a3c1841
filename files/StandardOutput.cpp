#include "StandardOutput.h"

#include "FileError.h"

#include <cerrno>
#include <cstdio>

namespace orbelle {
namespace {

int firstError = 0;

void NoteFailure() {
    // A stream error without an errno of its own, as from a short write.
    if (firstError == 0) firstError = errno != 0 ? errno : EIO;
}

}  // namespace

void PrintText(const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) NoteFailure();
}

int WithOutputWritten(const char* program, int status) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) NoteFailure();
    if (firstError == 0) return status;
    std::fprintf(stderr, "%s: cannot write standard output: %s\n", program, Reason(firstError).c_str());
    return 1;
}

}  // namespace orbelle
