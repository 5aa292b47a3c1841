// Writes the program's icon file from the worker figure's XPM pictures,
// which are compiled in: run at build time (under Wine when cross-built).
//   make_icon OUTPUT.ico
#include "IconFile.h"

#include <cstdio>

namespace {
#include "../resources/worker16.xpm"
#include "../resources/worker40.xpm"
#include "../resources/worker48.xpm"
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon OUTPUT.ico\n");
        return 2;
    }
    using orbelle::win32::ReadXpm;
    const std::vector<std::uint8_t> icon =
        orbelle::win32::IconFile({ReadXpm(worker16), ReadXpm(worker40), ReadXpm(worker48)});
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(icon.data(), 1, icon.size(), file) != icon.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
