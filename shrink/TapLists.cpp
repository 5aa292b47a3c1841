#include "TapLists.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace orbelle {
namespace {

// Every single-precision value of the rule is the exact result of its
// arithmetic rounded once. The operands are floats and small integers, so
// long double (64-bit mantissa at least) holds each exact result before the
// one rounding to float.
float Single(long double exact) { return static_cast<float>(exact); }

// The triangle of half-width 1 at x. 1 +- x rounds in double first; where
// that is not exact, |x| < 2^-29 and both roundings give 1.
float Triangle(float x) {
    if (x >= -1.0f && x < 0.0f) return static_cast<float>(1.0 + x);
    if (x >= 0.0f && x < 1.0f) return static_cast<float>(1.0 - x);
    return 0.0f;
}

// 256 x t x scale is exact in double (two 24-bit factors); rint rounds half
// to even in the default rounding mode.
int Weight(float t, float scale) { return int(std::rint(256.0 * t * double(scale))); }

}  // namespace

TapLists::TapLists(int sourceSize, int destinationSize) : sourceSize_(sourceSize) {
    if (sourceSize < 1) {
        throw std::invalid_argument("tap lists need a source of one pixel at least");
    }
    const float scale = Single(static_cast<long double>(destinationSize) / sourceSize);
    const float reach = Single(1.0L / scale);  // half-width of the triangle, in source pixels
    starts_.reserve(std::size_t(destinationSize) + 1);
    starts_.push_back(0);

    for (int i = 0; i < destinationSize; ++i) {
        const float centre = Single((i + 0.5L) * reach - 0.5L);
        const long double first = std::floor(static_cast<long double>(centre) - reach);
        const long double last = std::ceil(static_cast<long double>(centre) + reach);
        const std::size_t begin = taps_.size();
        int sum = 0;
        for (int j = int(first); j <= int(last); ++j) {
            const float x = Single((static_cast<long double>(centre) - j) * scale);
            const int weight = Weight(Triangle(x), scale);
            if (weight == 0) continue;
            taps_.push_back({std::clamp(j, 0, sourceSize - 1), weight});
            sum += weight;
        }
        const std::size_t count = taps_.size() - begin;
        if (count == 0) {
            taps_.push_back({std::clamp(int(std::floor(centre)), 0, sourceSize - 1), 256});
        } else if (sum != 256) {
            // Rounding leaves the sum a little off; one tap takes the difference
            // so that a flat colour comes back unchanged.
            taps_[begin + (count - 1) / 2].weight += 256 - sum;
        }
        starts_.push_back(int(taps_.size()));
    }
}

bool TapLists::NoNegativeWeight() const {
    return std::all_of(taps_.begin(), taps_.end(), [](const Tap& tap) { return tap.weight >= 0; });
}

}  // namespace orbelle
