// Writes the seed files of the fuzz corpora: small pictures and texts made
// here, valid and damaged. Usage: make_fuzz_seeds <fuzz/corpus folder>
#include "JpegCodec.h"
#include "MakeTiles.h"
#include "OutputFolder.h"

#include <filesystem>
#include <span>
#include <string>

using namespace orbelle;

namespace {

// Makes the folders on the way, so that a new corpus folder can be named.
void Save(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path file(path);
    std::filesystem::create_directories(file.parent_path());
    OutputFolder::ForFile(file).Write(file.filename(), bytes);
}
void Save(const std::string& path, const std::string& text) { Save(path, BytesOf(text)); }

RgbImage Gradient(int width, int height) {
    RgbImage image(width, height);
    // Each product keeps only its low eight bits: byte 6 is 222, byte 7 is 259 - 256 = 3. As 37 is
    // odd, the values repeat only after 256 bytes.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::uint8_t(i * 37);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string corpus = std::string(argv[1]) + "/";
    const Settings colours{};

    const std::string jpeg = corpus + "ShrinkSource/";
    Save(jpeg + "corner1.jpg", EncodeJpeg(DrawTile(TileWindowAt(0, 0), colours)));
    Save(jpeg + "side3.jpg", EncodeJpeg(DrawTile(TileWindowAt(1, 0), colours)));
    Save(jpeg + "one-pixel.jpg", EncodeJpeg(Gradient(1, 1)));
    Save(jpeg + "wide.jpg", EncodeJpeg(Gradient(200, 3)));
    Bytes cut = EncodeJpeg(Gradient(48, 40));
    // Keeps the front half, so the data begins as a JPEG and then stops early.
    cut.resize(cut.size() / 2);
    Save(jpeg + "cut-short.jpg", cut);
    Save(jpeg + "not-a-picture.jpg", std::string("<html></html>"));

    // Four size bytes (each one less than the size), then the pixels.
    const std::string sizes = corpus + "KernelsAgree/";
    const auto shrink = [&](const std::string& name, const RgbImage& source, int width,
                            int height) {
        // Same order as the fuzz target reads them; it adds the one back, so 256 fits a byte as
        // 255. A side of 0 would wrap and be read as 256.
        Bytes bytes{std::uint8_t(source.width - 1), std::uint8_t(source.height - 1),
                    std::uint8_t(width - 1), std::uint8_t(height - 1)};
        bytes.insert(bytes.end(), source.pixels.begin(), source.pixels.end());
        Save(sizes + name, bytes);
    };
    shrink("corner1-41", DrawTile(TileWindowAt(0, 0), colours), 41, 41);
    shrink("side3-25", DrawTile(TileWindowAt(1, 0), colours), 25, 25);
    shrink("enlarging", Gradient(7, 5), 20, 13);
    shrink("one-wide-window", Gradient(256, 2), 1, 2);
    // Neither side divides evenly: 255 / 37 is about 6.9 and 9 / 4 is 2.25.
    shrink("odd-windows", Gradient(255, 9), 37, 4);

    const std::string text = corpus + "PageText/";
    Save(text + "title.txt", std::string("<title>Rounded Corners - %prog_title%</title>\r\n\x01%prog_title%\x01Orbelle"));
    // Two adjacent matches that differ from the pattern only in case; the text becomes "a
    // #0000FF#0000FF" before its line ends.
    Save(text + "colours.txt", std::string("a %BG_color%%bg_COLOR%\rb\n\x01%bg_color%\x01#0000FF"));
    // The length is given because a plain literal would end at its leading zero byte. Without \x01
    // the whole input is text and the pattern is empty.
    Save(text + "line-ends.txt", std::string("one\r\ntwo\n\rthree\r\r\n") + std::string("\0four", 5));
    return 0;
}
