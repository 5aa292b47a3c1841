#include "ReferenceShrink.h"
#include "ShrinkPlan.h"
#include "TileShrinks.h"
#include "TileWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

namespace orbelle {
void PrintTo(ShrinkKernel kernel, std::ostream* out) { *out << NameOf(kernel); }
}  // namespace orbelle

namespace orbelle::test {
namespace {

// Pictures that a kernel could get wrong in different ways: any values, the
// largest sums there are, the largest steps between neighbours, and runs of
// equal rows, as flat figures give, each run apart from the one before by a
// single byte (the row's first, its last or another).
enum class Picture { Random, White, Checks, Bands };

RgbImage MakeBands(int width, int height, std::mt19937& random) {
    RgbImage image(width, height);
    const std::size_t bytes = std::size_t(width) * 3;
    for (std::uint8_t& byte : std::span(image.Row(0), bytes)) byte = std::uint8_t(random());
    int runLeft = 0;
    for (int y = 1, run = 0; y < height; ++y) {
        std::copy_n(image.Row(y - 1), bytes, image.Row(y));
        if (runLeft-- > 0) continue;
        runLeft = int(random() % 12);
        const std::size_t changed[] = {0, bytes - 1, random() % bytes};
        image.Row(y)[changed[run++ % 3]] ^= std::uint8_t(1 + random() % 255);
    }
    return image;
}

RgbImage Make(Picture kind, int width, int height) {
    std::mt19937 random(std::uint32_t(width * 1000 + height));
    if (kind == Picture::Bands) return MakeBands(width, height, random);
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x) {
            switch (kind) {
                case Picture::Random: image.Row(y)[x] = std::uint8_t(random()); break;
                case Picture::White: image.Row(y)[x] = 255; break;
                case Picture::Checks: image.Row(y)[x] = (x / 3 + y) % 2 == 0 ? 255 : 0; break;
                case Picture::Bands: break;  // made whole above
            }
        }
    }
    return image;
}

class EveryKernel : public testing::TestWithParam<ShrinkKernel> {
protected:
    // The shrink by this test's kernel. Where the processor cannot run it,
    // the plan must say so, and the test shows as skipped rather than passed.
    void ExpectSameAsReference(const RgbImage& source, int width, int height) {
        const ShrinkKernel kernel = GetParam();
        const TapLists columns(source.width, width), rows(source.height, height);
        if (!ProcessorRuns(kernel)) {
            EXPECT_THROW(ShrinkPlan(columns, rows, kernel), std::invalid_argument);
            if (!IsSkipped()) GTEST_SKIP() << "this processor cannot run " << NameOf(kernel);
            return;
        }
        const ShrinkPlan plan(columns, rows, kernel);
        EXPECT_EQ(plan.Apply(source), ReferenceShrink(source, width, height))
            << source.width << "x" << source.height << " -> " << width << "x" << height;
    }
};

// Large and Small, and both at density 2.
constexpr int kTileSizes[] = {41, 25, 82, 50};

TEST_P(EveryKernel, MatchesTheReferenceAtTheTileSizes) {
    for (const TileWindow& window : kTileWindows) {
        for (const Picture kind :
             {Picture::Random, Picture::White, Picture::Checks, Picture::Bands}) {
            for (const int n : kTileSizes) {
                ExpectSameAsReference(Make(kind, window.width, window.height), n, n);
            }
        }
    }
}

// Every destination width from a wide source, odd and even: windows from one
// source pixel to the whole row, and the enlargings next to them. A row of
// 128 pixels is 384 bytes, whole 32-byte blocks with none left over, which
// the AVX2 kernel reads without an overlapping last block.
TEST_P(EveryKernel, MatchesTheReferenceAtEveryWindowWidth) {
    for (const int sourceWidth : {136, 281, 128}) {
        for (const Picture kind : {Picture::Random, Picture::Checks}) {
            const RgbImage source = Make(kind, sourceWidth, 5);
            for (int width = 1; width <= sourceWidth + 9; ++width) {
                ExpectSameAsReference(source, width, 3);
            }
        }
    }
}

// The same down: every destination height, so that the rows of a list come
// in every grouping the sums down take, and runs of equal rows meet the
// lists in every way.
TEST_P(EveryKernel, MatchesTheReferenceAtEveryRowListLength) {
    for (const int sourceHeight : {136, 116}) {
        for (const Picture kind : {Picture::Random, Picture::Bands}) {
            const RgbImage source = Make(kind, 9, sourceHeight);
            for (int height = 1; height <= sourceHeight + 9; ++height) {
                ExpectSameAsReference(source, 4, height);
            }
        }
    }
}

TEST_P(EveryKernel, MatchesTheReferenceEnlarging) {
    for (const auto& [from, to] : {std::pair{std::pair{7, 5}, std::pair{20, 13}},
                                   {{1, 1}, {9, 4}},
                                   {{3, 2}, {140, 7}},
                                   {{41, 25}, {136, 116}}}) {
        ExpectSameAsReference(Make(Picture::Random, from.first, from.second), to.first,
                              to.second);
    }
}

// Rounding can leave the tap that takes up the difference to 256 with
// nothing, as in list 18 of 9,473 to 37.
TEST_P(EveryKernel, MatchesTheReferenceWhereATapWeighsNothing) {
    const TapLists lists(9473, 37);
    const auto list = lists[18];
    ASSERT_TRUE(
        std::any_of(list.begin(), list.end(), [](const Tap& tap) { return tap.weight == 0; }));
    ExpectSameAsReference(Make(Picture::Random, 9473, 2), 37, 1);
    ExpectSameAsReference(Make(Picture::White, 2, 9473), 1, 37);
}

INSTANTIATE_TEST_SUITE_P(Kernels, EveryKernel, testing::ValuesIn(kShrinkKernels),
                         [](const testing::TestParamInfo<ShrinkKernel>& info) {
                             return std::string(NameOf(info.param));
                         });

// Asked of the processor here, not through ProcessorRuns, so that a choice
// that settles on a slower kernel shows.
ShrinkKernel FastestKernelAskedDirectly() {
#if defined(__x86_64__)
    return __builtin_cpu_supports("avx2") ? ShrinkKernel::Avx2 : ShrinkKernel::Sse2;
#else
    return ShrinkKernel::Portable;
#endif
}

TEST(ShrinkPlan, TakesTheFastestKernelTheProcessorRuns) {
    const ShrinkKernel fastest = FastestKernelAskedDirectly();
    EXPECT_EQ(ShrinkPlan(136, 116, 41, 41).kernel(), fastest);
    EXPECT_EQ(ShrinkPlan(TapLists(136, 25), TapLists(136, 25)).kernel(), fastest);
    EXPECT_EQ(TileShrinks(82).For(RgbImage(136, 136)).kernel(), fastest);
}

TEST(ShrinkPlan, RefusesAPictureOfAnotherSize) {
    const ShrinkPlan plan(136, 116, 41, 41);
    EXPECT_THROW(plan.Apply(RgbImage(136, 136)), std::invalid_argument);
    EXPECT_THROW(plan.Apply(RgbImage(116, 136)), std::invalid_argument);
    EXPECT_EQ(plan.Apply(RgbImage(136, 116)).width, 41);
}

TEST(ShrinkPlan, RefusesAnEmptySource) {
    EXPECT_THROW(ShrinkPlan(0, 5, 1, 1), std::invalid_argument);
    EXPECT_THROW(ShrinkPlan(5, 0, 1, 1), std::invalid_argument);
}

// A tile set's plans shrink each window's raster to the tile size.
TEST(TileShrinks, HoldAPlanForEveryWindowSize) {
    for (const int n : kTileSizes) {
        const TileShrinks shrinks(n);
        for (const TileWindow& window : kTileWindows) {
            const RgbImage raster = Make(Picture::Random, window.width, window.height);
            EXPECT_EQ(shrinks.For(raster).Apply(raster), ReferenceShrink(raster, n, n))
                << window.fileName << " -> " << n;
        }
        EXPECT_THROW(shrinks.For(RgbImage(116, 136)), std::invalid_argument);
    }
}

}  // namespace
}  // namespace orbelle::test
