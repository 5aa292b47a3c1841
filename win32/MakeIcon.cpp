// Writes the programs' icon file from the worker figure's XPM pictures,
// which are compiled in: run at build time (under Wine when cross-built).
// The sizes drawn by hand are taken as they are; the 24, 32 and 256 pixels
// that Windows also asks for (small icons at 150 % and 200 %, Explorer's
// largest) are resized from the 48-pixel one.
//   make_icon OUTPUT.ico
#include "IconFile.h"
#include "ResizedPicture.h"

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
    using orbelle::win32::ResizedPicture;
    const orbelle::win32::XpmPicture largest = ReadXpm(worker48);
    const std::vector<std::uint8_t> icon = orbelle::win32::IconFile(
        {ReadXpm(worker16), ResizedPicture(largest, 24), ResizedPicture(largest, 32), ReadXpm(worker40), largest,
         ResizedPicture(largest, 256)});
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(icon.data(), 1, icon.size(), file) != icon.size() ||
        std::fclose(file) != 0) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
