// Any bytes as the source file of the shrink step: the step either leaves a
// 41 x 41 tile or fails with "JPEG error #<code>", and nothing else.
#include "JpegCodec.h"
#include "OrbelleError.h"
#include "TileFileSupport.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbelle-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        return pattern + "/";
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = Folder() + "source.jpg";
    const std::string target = Folder() + "target.jpg";
    orbelle::WriteWholeFile(source, {data, size});
    try {
        orbelle::test::ShrinkTileFile(source, target, 41, 41);
    } catch (const orbelle::OrbelleError& error) {
        static const std::regex jpegError("JPEG error #[0-9]+");
        if (!std::regex_match(error.what(), jpegError)) std::abort();
        return 0;
    }
    const orbelle::RgbImage tile = orbelle::DecodeJpeg(orbelle::ReadWholeFile(target));
    if (tile.width != 41 || tile.height != 41) std::abort();
    return 0;
}
