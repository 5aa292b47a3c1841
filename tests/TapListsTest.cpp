#include "TapLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

namespace orbelle {
void PrintTo(const Tap& tap, std::ostream* out) { *out << tap.source << ":" << tap.weight; }
}  // namespace orbelle

namespace orbelle::test {
namespace {

struct TapCase {
    int source;
    int destination;
    int index;
    std::vector<Tap> taps;
};

class TapListRows : public testing::TestWithParam<TapCase> {};

TEST_P(TapListRows, MatchTheWorkedValues) {
    const TapCase& c = GetParam();
    const TapLists lists(c.source, c.destination);
    const auto list = lists[c.index];
    EXPECT_EQ(std::vector<Tap>(list.begin(), list.end()), c.taps);
}

// Source index: weight, after the correction at position (n - 1) div 2.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, TapListRows,
    testing::Values(
        TapCase{136, 41, 0, {{0, 4}, {0, 27}, {0, 50}, {1, 72}, {2, 58}, {3, 34}, {4, 11}}},
        TapCase{136, 41, 20, {{65, 19}, {66, 42}, {67, 68}, {68, 66}, {69, 42}, {70, 19}}},
        TapCase{136, 41, 40,
                {{131, 11}, {132, 34}, {133, 58}, {134, 72}, {135, 50}, {135, 27}, {135, 4}}},
        TapCase{136, 25, 12,
                {{63, 8}, {64, 17}, {65, 25}, {66, 34}, {67, 45},
                 {68, 43}, {69, 34}, {70, 25}, {71, 17}, {72, 8}}},
        TapCase{116, 41, 0, {{0, 29}, {0, 61}, {1, 86}, {2, 56}, {3, 24}}},
        TapCase{116, 41, 20, {{55, 11}, {56, 43}, {57, 74}, {58, 74}, {59, 43}, {60, 11}}}),
    [](const testing::TestParamInfo<TapCase>& info) {
        return "Shrink" + std::to_string(info.param.source) + "To" + std::to_string(info.param.destination) +
               "Row" + std::to_string(info.param.index);
    });

struct ShrinkShape {
    int source;
    int destination;
    std::size_t fewest;
    std::size_t most;
};

class TapListShapes : public testing::TestWithParam<ShrinkShape> {};

TEST_P(TapListShapes, EveryListSumsTo256WithinTheTriangle) {
    const ShrinkShape& s = GetParam();
    const TapLists lists(s.source, s.destination);
    ASSERT_EQ(lists.size(), s.destination);
    for (int i = 0; i < s.destination; ++i) {
        const auto list = lists[i];
        EXPECT_GE(list.size(), s.fewest) << i;
        EXPECT_LE(list.size(), s.most) << i;
        int sum = 0;
        for (const Tap& tap : list) {
            EXPECT_GE(tap.source, 0);
            EXPECT_LT(tap.source, s.source);
            EXPECT_GT(tap.weight, 0);
            sum += tap.weight;
        }
        EXPECT_EQ(sum, 256) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(TileSizes, TapListShapes,
                         testing::Values(ShrinkShape{136, 41, 6, 7}, ShrinkShape{136, 25, 10, 11},
                                         ShrinkShape{116, 41, 5, 6}, ShrinkShape{116, 25, 9, 10}),
                         [](const testing::TestParamInfo<ShrinkShape>& info) {
                             return "Shrink" + std::to_string(info.param.source) + "To" +
                                    std::to_string(info.param.destination);
                         });

// The shrink kernels read each list as one window from its first tap to its
// last, and take the lists' windows in turn down the picture: taps in source
// order, and no list's window starting or ending before the one above's, for
// shrinking and enlarging alike, edges included.
TEST(TapLists, ComeInSourceOrderAndMoveOnlyForward) {
    const auto bySource = [](const Tap& a, const Tap& b) { return a.source < b.source; };
    for (int source = 1; source <= 48; ++source) {
        for (int destination = 1; destination <= 96; ++destination) {
            const TapLists lists(source, destination);
            for (int i = 0; i < destination; ++i) {
                const auto list = lists[i];
                const std::string pair = std::to_string(source) + " -> " +
                                         std::to_string(destination) + " list " + std::to_string(i);
                ASSERT_TRUE(std::is_sorted(list.begin(), list.end(), bySource)) << pair;
                if (i == 0) continue;
                const auto above = lists[i - 1];
                ASSERT_GE(list.front().source, above.front().source) << pair;
                ASSERT_GE(list.back().source, above.back().source) << pair;
            }
        }
    }
}

// The kernels' 16-bit sums need weights of 0 or more (ShrinkPlan.cpp argues
// why rounding never gives less). Here a quick part of the search behind the
// argument: every source up to 4,096 pixels to each tile size, and the pairs
// near the ratios where the rounding errors line up most, 32 to 1, 48 to 1,
// ... 512 to 1. scripts/tap-weight-search takes every source a JPEG can have.
TEST(TapLists, NoWeightFallsBelowZero) {
    const auto noNegativeWeight = [](int source, int destination) {
        EXPECT_TRUE(TapLists(source, destination).NoNegativeWeight())
            << source << " -> " << destination;
    };
    for (const int tile : {41, 25, 82, 50}) {
        for (int source = 1; source <= 4096; ++source) noNegativeWeight(source, tile);
    }
    for (int ratio = 32; ratio <= 512; ratio += 16) {
        for (int destination = 1; destination <= 16; ++destination) {
            for (int offset = -3; offset <= 3; ++offset) {
                noNegativeWeight(ratio * destination + offset, destination);
            }
        }
    }
    // The search does find a tap of weight 0, which the kernels take like any
    // other (EveryKernel.MatchesTheReferenceWhereATapWeighsNothing).
    const TapLists lists(9473, 37);
    const auto list = lists[18];
    EXPECT_TRUE(
        std::any_of(list.begin(), list.end(), [](const Tap& tap) { return tap.weight == 0; }));
}

}  // namespace
}  // namespace orbelle::test
