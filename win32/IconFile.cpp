#include "IconFile.h"

#include "PngCodec.h"

namespace orbelle::win32 {

namespace {

void Put16(std::vector<std::uint8_t>& bytes, unsigned value) {
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

// A mask row holds one bit a pixel, padded to whole 32-bit words.
std::size_t MaskRowBytes(int width) { return std::size_t((width + 31) / 32) * 4; }

// One picture as a bitmap: a header of twice the height (colour and mask),
// the colour rows bottom first as BGRA, alpha not premultiplied, then the
// mask rows, a set bit being transparent.
std::vector<std::uint8_t> BitmapImage(const XpmPicture& picture) {
    std::vector<std::uint8_t> bytes;
    Put32(bytes, 40);
    Put32(bytes, std::uint32_t(picture.width));
    Put32(bytes, std::uint32_t(picture.height * 2));
    Put16(bytes, 1);   // planes
    Put16(bytes, 32);  // bits a pixel
    for (int field = 0; field < 6; ++field) Put32(bytes, 0);  // BI_RGB, sizes, colours
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.At(x, y);
            const bool shown = (pixel >> 24) != 0;
            bytes.push_back(shown ? std::uint8_t(pixel) : 0);
            bytes.push_back(shown ? std::uint8_t(pixel >> 8) : 0);
            bytes.push_back(shown ? std::uint8_t(pixel >> 16) : 0);
            bytes.push_back(std::uint8_t(pixel >> 24));
        }
    }
    for (int y = picture.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(MaskRowBytes(picture.width), 0);
        for (int x = 0; x < picture.width; ++x) {
            if ((picture.At(x, y) >> 24) == 0) row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

// The picture as an RGBA PNG, the form Windows takes for an icon of 256
// pixels: as a bitmap it would be a quarter of a megabyte.
std::vector<std::uint8_t> PngImage(const XpmPicture& picture) {
    RgbaImage image{picture.width, picture.height, {}};
    image.pixels.reserve(picture.pixels.size() * 4);
    for (const std::uint32_t pixel : picture.pixels) {
        for (const int shift : {16, 8, 0, 24}) image.pixels.push_back(std::uint8_t(pixel >> shift));
    }
    const Bytes png = EncodePng(image);
    return {png.begin(), png.end()};
}

std::vector<std::uint8_t> IconImage(const XpmPicture& picture) {
    return picture.width >= 256 ? PngImage(picture) : BitmapImage(picture);
}

}  // namespace

std::vector<std::uint8_t> IconFile(const std::vector<XpmPicture>& pictures) {
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);  // an icon
    Put16(file, unsigned(pictures.size()));
    std::vector<std::vector<std::uint8_t>> images;
    for (const XpmPicture& picture : pictures) images.push_back(IconImage(picture));
    std::uint32_t offset = std::uint32_t(6 + 16 * pictures.size());
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // 256 is written as 0.
        file.push_back(std::uint8_t(pictures[index].width));
        file.push_back(std::uint8_t(pictures[index].height));
        file.push_back(0);  // no palette
        file.push_back(0);
        Put16(file, 1);
        Put16(file, 32);
        Put32(file, std::uint32_t(images[index].size()));
        Put32(file, offset);
        offset += std::uint32_t(images[index].size());
    }
    for (const std::vector<std::uint8_t>& image : images) file.insert(file.end(), image.begin(), image.end());
    return file;
}

}  // namespace orbelle::win32
