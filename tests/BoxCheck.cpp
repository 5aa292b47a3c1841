// Checks a screenshot of an e-mail box against the box it should be: a
// rectangle of the box's colour, a border of its own colour round it of the
// same width everywhere, corners rounded with radius N or square, and the page
// untouched outside. Only along a rounded corner's arcs may a pixel blend its
// neighbours' colours (anti-aliasing); everywhere else each pixel is exactly
// the page, the border or the box.
//
//   box_check outline SHOT PAGE BOX BORDER B N SCALE CORNERS WIDTH
//     PAGE is the same page without the box, or its one colour as #RRGGBB;
//     BOX and BORDER are RRGGBB; B and N the border's width and the radius in CSS
//     pixels, SCALE the device pixels to one; CORNERS four letters for the
//     top-left, top-right, bottom-left and bottom-right corner: r rounded,
//     s square, b blocked (an N x N square of the page, where an image did
//     not load); WIDTH the box's width in CSS pixels, or 0 not to check it.
//     Prints "box X Y W H", the box's place in device pixels.
//   box_check joined SHOT PAGE TOP BOTTOM N SCALE
//     Two boxes one straight above the other, the upper of colour TOP, the
//     lower of BOTTOM (RRGGBB), with corners of at most N CSS pixels: in every
//     column between the corners, no pixel of the page (#RRGGBB) from the
//     upper box's top to the lower one's bottom. Prints "joined X Y W H".
//   box_check same A B
//     The two screenshots are alike in every pixel.
//   box_check same A B RINGWIDTH N SCALE CORNERS X Y W H
//     ... but for the anti-aliasing along the rounded corners' arcs of the
//     box at X Y W H.
#include "Screenshot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int failures = 0;

void Fail(const std::string& what) {
    if (++failures <= 12) std::fprintf(stderr, "%s\n", what.c_str());
}

using Rgb = std::array<int, 3>;

Rgb Hex(const char* text) {
    const unsigned long rgb = std::strtoul(text[0] == '#' ? text + 1 : text, nullptr, 16);
    return {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
}

// What a pixel of the box should be.
enum class Expected { Page, Border, Fill, Blend };

struct Box {
    int x0, y0, x1, y1;  // device pixels, x1 and y1 past the last
    double radius, border;  // device pixels
    std::string corners;  // TL TR BL BR
};

// A rounded corner's arc is anti-aliased by at most this many device pixels
// either side, by the browser or by the tile's shrink.
constexpr double kBlend = 1.5;

Expected ExpectedAt(const Box& box, int x, int y) {
    if (x < box.x0 || x >= box.x1 || y < box.y0 || y >= box.y1) return Expected::Page;
    const double px = x + 0.5, py = y + 0.5, r = box.radius;
    const bool left = px < box.x0 + r, right = px > box.x1 - r, top = py < box.y0 + r, bottom = py > box.y1 - r;
    const int corner = top && left ? 0 : top && right ? 1 : bottom && left ? 2 : bottom && right ? 3 : -1;
    if (corner >= 0 && box.corners[std::size_t(corner)] != 's') {
        if (box.corners[std::size_t(corner)] == 'b') return Expected::Page;
        const double cx = left ? box.x0 + r : box.x1 - r, cy = top ? box.y0 + r : box.y1 - r;
        const double d = std::hypot(px - cx, py - cy);
        if (d > r + kBlend) return Expected::Page;
        if (d < r - box.border - kBlend) return Expected::Fill;
        if (box.border > 0 && d > r - box.border + kBlend && d < r - kBlend) return Expected::Border;
        return Expected::Blend;
    }
    const bool inBorder = x - box.x0 < box.border || box.x1 - 1 - x < box.border || y - box.y0 < box.border ||
                        box.y1 - 1 - y < box.border;
    return inBorder ? Expected::Border : Expected::Fill;
}

bool Near(const unsigned char* pixel, const Rgb& colour, int slack) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(pixel[c] - colour[std::size_t(c)]) > slack) return false;
    }
    return true;
}

std::string At(int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

bool ReadPage(const char* path, const Screenshot& like, Screenshot& page) {
    if (path[0] == '#') {
        page = FlatScreenshot(path, like.width, like.height);
        return true;
    }
    if (!ReadScreenshot(path, page)) return false;
    if (page.width != like.width || page.height != like.height) {
        std::fprintf(stderr, "the screenshots differ in size\n");
        return false;
    }
    return true;
}

// The rectangle round every pixel that differs from the page, x1 and y1 past
// the last; x1 < 0 when there is none.
Box AllThatIsNotThePage(const Screenshot& shot, const Screenshot& page) {
    Box box{shot.width, shot.height, -1, -1, 0, 0, "ssss"};
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            if (std::equal(shot.At(x, y), shot.At(x, y) + 3, page.At(x, y))) continue;
            box.x0 = std::min(box.x0, x), box.x1 = std::max(box.x1, x + 1);
            box.y0 = std::min(box.y0, y), box.y1 = std::max(box.y1, y + 1);
        }
    }
    return box;
}

// The problems found, or where the box was found, as the render test reads it.
int Verdict(const char* found, const Box& box) {
    if (failures > 0) {
        std::fprintf(stderr, "%d problems; %s at %d,%d, %dx%d\n", failures, found, box.x0, box.y0,
                     box.x1 - box.x0, box.y1 - box.y0);
        return 1;
    }
    std::printf("%s %d %d %d %d\n", found, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    return 0;
}

int Outline(char** argv) {
    Screenshot shot, page;
    if (!ReadScreenshot(argv[0], shot) || !ReadPage(argv[1], shot, page)) return 2;
    const Rgb fill = Hex(argv[2]), border = Hex(argv[3]);
    const double scale = std::atof(argv[6]);
    Box box = AllThatIsNotThePage(shot, page);
    box.radius = std::atof(argv[5]) * scale;
    box.border = std::atof(argv[4]) * scale;
    box.corners = argv[7];
    const int width = std::atoi(argv[8]);
    if (box.corners.size() != 4) return 2;
    if (box.x1 < 0) {
        std::fprintf(stderr, "no box in the screenshot\n");
        return 1;
    }
    if (width > 0 && box.x1 - box.x0 != int(std::lround(width * scale))) {
        Fail("the box is " + std::to_string(box.x1 - box.x0) + " device pixels wide, not " +
             std::to_string(width) + " CSS pixels");
    }
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* pixel = shot.At(x, y);
            const unsigned char* under = page.At(x, y);
            const Rgb pageColour{under[0], under[1], under[2]};
            switch (ExpectedAt(box, x, y)) {
                case Expected::Page:
                    if (!Near(pixel, pageColour, 0)) Fail("the box outside its outline" + At(x, y));
                    break;
                case Expected::Border:
                    if (!Near(pixel, border, 2)) Fail("not the border's colour" + At(x, y));
                    break;
                case Expected::Fill:
                    if (!Near(pixel, fill, 2)) Fail("not the box's colour" + At(x, y));
                    break;
                case Expected::Blend:
                    for (int c = 0; c < 3; ++c) {
                        const int low = std::min({pageColour[c], fill[c], box.border > 0 ? border[c] : fill[c]});
                        const int high = std::max({pageColour[c], fill[c], box.border > 0 ? border[c] : fill[c]});
                        if (pixel[c] < low - 2 || pixel[c] > high + 2) {
                            Fail("not a blend of the page and the box" + At(x, y));
                            break;
                        }
                    }
                    break;
            }
        }
    }
    return Verdict("box", box);
}

int Joined(char** argv) {
    Screenshot shot, page;
    if (!ReadScreenshot(argv[0], shot) || !ReadPage(argv[1], shot, page)) return 2;
    const Rgb top = Hex(argv[2]), bottom = Hex(argv[3]);
    const int corner = int(std::ceil(std::atof(argv[4]) * std::atof(argv[5])));
    const Box both = AllThatIsNotThePage(shot, page);
    if (both.x1 < 0) {
        std::fprintf(stderr, "no box in the screenshot\n");
        return 1;
    }
    if (both.y1 >= shot.height) Fail("the lower box runs off the screenshot");
    if (both.x1 - both.x0 <= 2 * corner) Fail("no column between the corners");
    const int middle = (both.x0 + both.x1) / 2;
    if (!Near(shot.At(middle, both.y0), top, 2)) Fail("the upper box is not of its colour" + At(middle, both.y0));
    if (!Near(shot.At(middle, both.y1 - 1), bottom, 2)) {
        Fail("the lower box is not of its colour" + At(middle, both.y1 - 1));
    }
    for (int x = both.x0 + corner; x < both.x1 - corner; ++x) {
        for (int y = both.y0; y < both.y1; ++y) {
            const bool pageShows = std::equal(shot.At(x, y), shot.At(x, y) + 3, page.At(x, y));
            if (pageShows) Fail("the page between the boxes" + At(x, y));
        }
    }
    return Verdict("joined", both);
}

int Same(int argc, char** argv) {
    Screenshot a, b;
    if (!ReadScreenshot(argv[0], a) || !ReadPage(argv[1], a, b)) return 2;
    Box box{0, 0, 0, 0, 0, 0, "ssss"};
    const bool atArcs = argc == 10;
    if (atArcs) {
        const double scale = std::atof(argv[4]);
        const int x = std::atoi(argv[6]), y = std::atoi(argv[7]);
        box = {x, y, x + std::atoi(argv[8]), y + std::atoi(argv[9]), std::atof(argv[3]) * scale,
               std::atof(argv[2]) * scale, argv[5]};
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (std::equal(a.At(x, y), a.At(x, y) + 3, b.At(x, y))) continue;
            if (atArcs && ExpectedAt(box, x, y) == Expected::Blend) continue;
            Fail("the two differ" + At(x, y));
        }
    }
    if (failures > 0) {
        std::fprintf(stderr, "%d pixels differ\n", failures);
        return 1;
    }
    std::printf("alike\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "outline" && argc == 11) return Outline(argv + 2);
    if (command == "joined" && argc == 8) return Joined(argv + 2);
    if (command == "same" && (argc == 4 || argc == 12)) return Same(argc - 2, argv + 2);
    std::fprintf(stderr,
                 "usage: box_check outline SHOT PAGE BOX BORDER B N SCALE CORNERS WIDTH\n"
                 "       box_check joined SHOT PAGE TOP BOTTOM N SCALE\n"
                 "       box_check same A B [RINGWIDTH N SCALE CORNERS X Y W H]\n");
    return 2;
}
