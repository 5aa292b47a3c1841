#include "ResizedPicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orbelle::win32 {

namespace {

// One old pixel's share of a new one along one axis.
struct Share {
    int from;
    double weight;
};

// For each new pixel along an axis of the old length, the old pixels it
// covers and how much of each: the new pixel spans [n, n + 1) * old / new.
std::vector<std::vector<Share>> SharesAlong(int old, int size) {
    const double step = double(old) / size;
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(size));
    for (int n = 0; n < size; ++n) {
        const double start = n * step;
        const double end = start + step;
        for (int from = int(start); from < old && from < end; ++from) {
            const double covered = std::min(end, from + 1.0) - std::max(start, double(from));
            if (covered > 1e-9) shares[std::size_t(n)].push_back({from, covered});
        }
    }
    return shares;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

}  // namespace

XpmPicture ResizedPicture(const XpmPicture& picture, int size) {
    const auto across = SharesAlong(picture.width, size);
    const auto down = SharesAlong(picture.height, size);
    XpmPicture resized{size, size, std::vector<std::uint32_t>(std::size_t(size) * std::size_t(size))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Alpha, then red, green and blue each times alpha.
            std::array<double, 4> sum{};
            double area = 0;
            for (const Share& row : down[std::size_t(y)]) {
                for (const Share& column : across[std::size_t(x)]) {
                    const std::uint32_t pixel = picture.At(column.from, row.from);
                    const double weight = row.weight * column.weight;
                    const double alpha = Channel(pixel, 24) * weight;
                    sum[0] += alpha;
                    for (int c = 1; c < 4; ++c) sum[std::size_t(c)] += Channel(pixel, 24 - 8 * c) * alpha;
                    area += weight;
                }
            }
            std::uint32_t pixel = std::uint32_t(std::lround(sum[0] / area)) << 24;
            if (sum[0] > 0) {
                for (int c = 1; c < 4; ++c) {
                    pixel |= std::uint32_t(std::lround(sum[std::size_t(c)] / sum[0])) << (24 - 8 * c);
                }
            }
            resized.pixels[std::size_t(y) * std::size_t(size) + std::size_t(x)] = pixel;
        }
    }
    return resized;
}

}  // namespace orbelle::win32
