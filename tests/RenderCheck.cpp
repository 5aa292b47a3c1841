// Compares two screenshots of the same page, one with the rounded box and one
// with the box hidden, and checks that the box sits on the background as it
// should: every pixel it changes is a blend of the background and the box's
// colour (no square of another colour round the corners), its solid part has
// no gap in any row or column (no seam between images), and it is of the
// size expected (no gap opening rows or columns apart).
// Usage: render_check WITH.png WITHOUT.png|#RRGGBB RRGGBB WIDTH HEIGHT SLACK
// A background of one colour may be given as that colour instead of a file.
// The box's changed pixels must span WIDTH - SLACK .. WIDTH across and
// HEIGHT - SLACK .. HEIGHT down: the tiles' transparent margins are the slack.
#include "Screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int failures = 0;

void Fail(const std::string& what) {
    if (++failures <= 10) std::fprintf(stderr, "%s\n", what.c_str());
}

std::string At(int x, int y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: render_check WITH.png WITHOUT.png|#RRGGBB RRGGBB WIDTH HEIGHT SLACK\n");
        return 2;
    }
    Screenshot with, without;
    if (!ReadScreenshot(argv[1], with)) return 2;
    if (argv[2][0] == '#') {
        without = FlatScreenshot(argv[2], with.width, with.height);
    } else if (!ReadScreenshot(argv[2], without)) {
        return 2;
    }
    if (with.width != without.width || with.height != without.height) {
        std::fprintf(stderr, "the screenshots differ in size\n");
        return 2;
    }
    const unsigned long rgb = std::strtoul(argv[3], nullptr, 16);
    const int box[3] = {int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)};
    const int width = std::atoi(argv[4]), height = std::atoi(argv[5]), slack = std::atoi(argv[6]);

    int left = with.width, right = -1, top = with.height, bottom = -1;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            const unsigned char* a = with.At(x, y);
            const unsigned char* b = without.At(x, y);
            if (std::equal(a, a + 3, b)) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            // Each channel between the background's and the box's, by one
            // share of the box for all three (within rounding).
            double lowest = 1, highest = 0;
            for (int c = 0; c < 3; ++c) {
                if (a[c] < std::min<int>(b[c], box[c]) - 1 || a[c] > std::max<int>(b[c], box[c]) + 1) {
                    Fail("not a blend of the background and the box" + At(x, y));
                }
                if (std::abs(box[c] - b[c]) >= 48) {
                    const double share = double(a[c] - b[c]) / (box[c] - b[c]);
                    lowest = std::min(lowest, share), highest = std::max(highest, share);
                }
            }
            if (highest - lowest > 0.08) Fail("channels blended by different shares" + At(x, y));
        }
    }
    if (right < 0) {
        std::fprintf(stderr, "no box in the screenshot\n");
        return 1;
    }
    const int boxWidth = right - left + 1, boxHeight = bottom - top + 1;
    if (boxWidth > width || boxWidth < width - slack || boxHeight > height || boxHeight < height - slack) {
        Fail("the box is " + std::to_string(boxWidth) + "x" + std::to_string(boxHeight) + ", not " +
             std::to_string(width) + "x" + std::to_string(height) + " less up to " + std::to_string(slack));
    }

    // The solid part is a rounded rectangle: one run in every row and column.
    const auto solid = [&](int x, int y) {
        const unsigned char* a = with.At(x, y);
        return std::abs(a[0] - box[0]) <= 1 && std::abs(a[1] - box[1]) <= 1 && std::abs(a[2] - box[2]) <= 1;
    };
    const auto runs = [&](int count, auto&& isSolid) {
        int found = 0;
        for (int i = 0; i < count; ++i) found += isSolid(i) && (i == 0 || !isSolid(i - 1));
        return found;
    };
    for (int y = top; y <= bottom; ++y) {
        if (runs(with.width, [&](int x) { return solid(x, y); }) > 1) Fail("a gap across row " + std::to_string(y));
    }
    for (int x = left; x <= right; ++x) {
        if (runs(with.height, [&](int y) { return solid(x, y); }) > 1) Fail("a gap down column " + std::to_string(x));
    }
    // Through the middle, solid from side to side and from top to bottom.
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    int across = 0, down = 0;
    for (int x = left; x <= right; ++x) across += solid(x, middleY);
    for (int y = top; y <= bottom; ++y) down += solid(middleX, y);
    if (across < boxWidth - slack || down < boxHeight - slack) {
        Fail("solid only " + std::to_string(across) + " across and " + std::to_string(down) + " down the middle");
    }
    if (failures > 0) {
        std::fprintf(stderr, "%d problems; the box is at %d,%d, %dx%d\n", failures, left, top, boxWidth, boxHeight);
        return 1;
    }
    std::printf("box %dx%d at %d,%d: a clean blend, solid through, no gap\n", boxWidth, boxHeight, left, top);
    return 0;
}
