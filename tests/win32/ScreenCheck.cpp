// Compares a screenshot of orbelle.exe's window with what the Qt window's
// tests ask of that window: the banner, the swatches with their outlines,
// the etched frame, the logo, the pencil glyphs and the focused button, and
// every pixel of the visible preview set against the tile files, decoded by
// the program's own JPEG reader. At 192 DPI every pixel of the layout is a
// 2 x 2 block.
//   screen_check SHOT.ppm LEFT TOP DPI TILES_FOLDER BACKGROUND CORNER large|small focused|unfocused
// BACKGROUND and CORNER are RRGGBB; the last word says whether "Create
// corners" has the focus. Prints each difference; exits 1 on any.
#include "JpegCodec.h"
#include "RgbImage.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

#include "../../resources/pencil16.xpm"
#include "../../resources/worker48.xpm"

using Rgb = std::uint32_t;  // 0xRRGGBB

struct Shot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// A binary PPM as ImageMagick's import writes it: "P6 W H 255" and the rows.
Shot ReadPpm(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    Shot shot;
    file >> magic >> shot.width >> shot.height >> maximum;
    file.get();
    if (magic != "P6" || maximum != 255) throw std::runtime_error("not a P6 PPM with 8-bit channels");
    shot.bytes.assign(std::istreambuf_iterator<char>(file), {});
    if (shot.bytes.size() < std::size_t(shot.width) * std::size_t(shot.height) * 3) {
        throw std::runtime_error("PPM cut short");
    }
    return shot;
}

struct Check {
    const Shot& shot;
    int left;
    int top;
    int factor;  // screen pixels per layout pixel
    int failures = 0;

    Rgb Screen(int x, int y) const {
        const std::uint8_t* pixel = &shot.bytes[(std::size_t(y) * std::size_t(shot.width) + std::size_t(x)) * 3];
        return Rgb(pixel[0]) << 16 | Rgb(pixel[1]) << 8 | pixel[2];
    }

    // Every screen pixel of the layout pixel (x, y) is the colour.
    void Expect(int x, int y, Rgb colour, const char* what) {
        for (int dy = 0; dy < factor; ++dy) {
            for (int dx = 0; dx < factor; ++dx) {
                const Rgb shown = Screen(left + x * factor + dx, top + y * factor + dy);
                if (shown != colour) {
                    if (++failures <= 20) {
                        std::printf("%s: at (%d, %d) #%06x instead of #%06x\n", what, x, y,
                                    unsigned(shown), unsigned(colour));
                    }
                    return;
                }
            }
        }
    }

    Rgb At(int x, int y) const { return Screen(left + x * factor, top + y * factor); }
};

Rgb TilePixel(const orbelle::RgbImage& tile, int x, int y) {
    const std::uint8_t* pixel = tile.Pixel(x, y);
    return Rgb(pixel[0]) << 16 | Rgb(pixel[1]) << 8 | pixel[2];
}

// The XPM's colour for its character(s) at (x, y), or -1 for "None".
long XpmPixel(const char* const* xpm, int x, int y) {
    int width, height, colours, chars;
    std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars);
    const std::string key = std::string(xpm[1 + colours + y]).substr(std::size_t(x * chars), std::size_t(chars));
    for (int colour = 0; colour < colours; ++colour) {
        const std::string line = xpm[1 + colour];
        if (line.compare(0, std::size_t(chars), key) != 0) continue;
        const std::string value = line.substr(line.find(" c ", std::size_t(chars)) + 3);
        return value == "None" ? -1 : std::strtol(value.c_str() + 1, nullptr, 16);
    }
    return -1;
}

constexpr Rgb kFace = 0xe4e7ec, kShadow = 0x8a97ab, kWhite = 0xffffff, kBlack = 0;

void CheckFrameAndBanner(Check& check, Rgb background) {
    for (int x = 0; x < 402; ++x) check.Expect(x, 56, kBlack, "banner line");
    struct Point {
        int x, y;
        Rgb colour;
        const char* what;
    };
    const std::array<Point, 18> points{{
        {0, 0, kWhite, "banner top left"},
        {0, 55, kWhite, "banner bottom left"},
        {401, 55, kWhite, "banner bottom right"},
        {0, 57, kFace, "face under the banner line"},
        {5, 385, kFace, "face in the bottom left corner"},
        {216, 168, kShadow, "bevel shadow, top left"},
        {367, 168, kShadow, "bevel shadow, top right"},
        {216, 319, kShadow, "bevel shadow, bottom left"},
        {367, 319, kShadow, "bevel shadow, bottom right"},
        {292, 320, kWhite, "bevel highlight, bottom edge"},
        {368, 169, kWhite, "bevel highlight, top right"},
        {217, 320, kWhite, "bevel highlight, bottom left"},
        {368, 320, kWhite, "bevel highlight, bottom right"},
        {215, 200, kFace, "face left of the bevel"},
        {369, 200, kFace, "face right of the bevel"},
        {300, 321, kFace, "face below the bevel"},
        {218, 170, background, "preview background inside the bevel"},
        {366, 318, background, "preview background's last column under the bevel"},
    }};
    for (const Point& point : points) check.Expect(point.x, point.y, point.colour, point.what);
}

void CheckSwatch(Check& check, int left, int top, Rgb fill, const char* what) {
    for (int y = top; y < top + 20; ++y) {
        for (int x = left; x < left + 73; ++x) {
            const bool ring = x == left || x == left + 72 || y == top || y == top + 19;
            check.Expect(x, y, ring ? kBlack : fill, what);
        }
    }
    check.Expect(left + 73, top, kFace, what);
    check.Expect(left, top + 20, kFace, what);
}

void CheckLogo(Check& check) {
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const long own = XpmPixel(worker48, x, y);
            check.Expect(348 + x, y, own < 0 ? kWhite : Rgb(own), "logo");
        }
    }
}

// The glyph's bottom-left colour never shows; its green pencil does.
void CheckPencil(Check& check, int left, int top) {
    const Rgb transparent = Rgb(XpmPixel(pencil16, 0, 15));
    const Rgb pencil = Rgb(XpmPixel(pencil16, 6, 9));
    bool pencilShown = false;
    for (int y = top; y < top + 20; ++y) {
        for (int x = left; x < left + 25; ++x) {
            if (check.At(x, y) == transparent) {
                std::printf("pencil glyph's ground shows at (%d, %d)\n", x, y);
                ++check.failures;
            }
            pencilShown = pencilShown || check.At(x, y) == pencil;
        }
    }
    if (!pencilShown) {
        std::printf("pencil glyph: no pencil at (%d, %d)\n", left, top);
        ++check.failures;
    }
}

// The preview set against the tiles: the last-drawn cell at each point,
// showing its tile from its top-left corner, then the centre square.
void CheckPreview(Check& check, const std::filesystem::path& folder, bool large, Rgb corner) {
    const std::array<const char*, 8> files{"corner1.jpg", "corner2.jpg", "corner3.jpg", "corner4.jpg",
                                           "side1.jpg",   "side2.jpg",   "side3.jpg",   "side4.jpg"};
    // Rows and columns of the files in the 3 x 3 grid.
    const std::array<std::array<int, 2>, 8> places{{{0, 0}, {0, 2}, {2, 0}, {2, 2}, {0, 1}, {1, 2}, {1, 0}, {2, 1}}};
    const int left = large ? 232 : 256, top = large ? 184 : 208;
    const int step = large ? 40 : 24, size = large ? 41 : 25;
    std::array<orbelle::RgbImage, 8> tiles;
    for (std::size_t tile = 0; tile < files.size(); ++tile) {
        tiles[tile] = orbelle::ReadJpegFile(folder / files[tile]);
        if (tiles[tile].width != size || tiles[tile].height != size) {
            std::printf("%s is %d x %d\n", files[tile], tiles[tile].width, tiles[tile].height);
            ++check.failures;
            return;
        }
    }
    const int side = 3 * step + 1;
    for (int y = top; y < top + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            Rgb expected = 0;
            for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
                const int cellX = left + step * places[tile][1], cellY = top + step * places[tile][0];
                if (x >= cellX && x < cellX + size && y >= cellY && y < cellY + size) {
                    expected = TilePixel(tiles[tile], x - cellX, y - cellY);
                }
            }
            const int centreX = left + step, centreY = top + step;
            if (x >= centreX && x < centreX + size - 1 && y >= centreY && y < centreY + size - 1) {
                expected = corner;
            }
            check.Expect(x, y, expected, "preview");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 10) {
        std::fprintf(stderr, "usage: screen_check SHOT.ppm LEFT TOP DPI TILES BACKGROUND CORNER large|small focused|unfocused\n");
        return 2;
    }
    try {
        const Shot shot = ReadPpm(argv[1]);
        Check check{shot, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]) / 96};
        if (check.left + 402 * check.factor > shot.width || check.top + 390 * check.factor > shot.height) {
            std::printf("the window does not lie within the screenshot\n");
            return 1;
        }
        const Rgb background = Rgb(std::strtoul(argv[6], nullptr, 16));
        const Rgb corner = Rgb(std::strtoul(argv[7], nullptr, 16));
        CheckFrameAndBanner(check, background);
        CheckSwatch(check, 32, 168, background, "background swatch");
        CheckSwatch(check, 32, 224, corner, "corner swatch");
        CheckLogo(check);
        CheckPencil(check, 112, 168);
        CheckPencil(check, 112, 224);
        // "Create corners" shows the focus by its border's colour.
        const Rgb border = std::string(argv[9]) == "focused" ? 0x2f6fd0 : kShadow;
        check.Expect(100, 312, border, "button's top edge");
        check.Expect(100, 336, border, "button's bottom edge");
        CheckPreview(check, argv[5], std::string(argv[8]) == "large", corner);
        if (check.failures != 0) {
            std::printf("%d differences\n", check.failures);
            return 1;
        }
        std::printf("the window shows what it should\n");
        return 0;
    } catch (const std::exception& error) {
        std::printf("screen_check: %s\n", error.what());
        return 1;
    }
}
