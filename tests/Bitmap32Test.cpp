#include "Bitmap32.h"
#include "Bitmap32Rows.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace orbelle {
void PrintTo(InstructionSet set, std::ostream* out) { *out << NameOf(set); }
}  // namespace orbelle

namespace orbelle::test {
namespace {

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// Every pixel a different colour, so that any mix-up of rows, columns or
// channels shows.
RgbImage Gradient(int width, int height) {
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.Row(y) + std::size_t(x) * 3;
            p[0] = std::uint8_t(x * 5);
            p[1] = std::uint8_t(y * 7);
            p[2] = std::uint8_t(x + y);
        }
    }
    return image;
}

TEST(Bitmap32, HeaderFieldsForBothTileSizes) {
    for (const auto& [n, fileSize] : {std::pair{41u, 6778u}, std::pair{25u, 2554u}}) {
        const Bytes file = EncodeBitmap32(Gradient(int(n), int(n)));
        ASSERT_EQ(file.size(), fileSize);
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(Get32(file, 2), fileSize);
        EXPECT_EQ(Get32(file, 6), 0u);   // both reserved words
        EXPECT_EQ(Get32(file, 10), 54u);
        EXPECT_EQ(Get32(file, 14), 40u);
        EXPECT_EQ(Get32(file, 18), n);
        EXPECT_EQ(Get32(file, 22), n);
        EXPECT_EQ(Get32(file, 26), 1u | 32u << 16);  // planes, bits per pixel
        EXPECT_EQ(Get32(file, 30), 0u);
        EXPECT_EQ(Get32(file, 34), 4 * n * n);
    }
}

TEST(Bitmap32, PixelsAreStoredBottomRowFirstAsBlueGreenRed) {
    const RgbImage image = Gradient(3, 2);
    const Bytes file = EncodeBitmap32(image);
    const Bytes pixels(file.begin() + 54, file.end());
    // Row 1 (bottom) first: x = 0, 1, 2; then row 0.
    const Bytes expected{1, 7, 0, 255, 2, 7, 5, 255, 3, 7, 10, 255,
                         0, 0, 0, 255, 1, 0, 5, 255, 2, 0, 10, 255};
    EXPECT_EQ(pixels, expected);
    EXPECT_EQ(DecodeBitmap(file), image);
}

// Rows of every width up to a few steps of four pixels and the tile widths:
// every pixel in its place both ways, wherever a row's last step falls.
TEST(Bitmap32, EveryRowWidthBothWays) {
    for (int width = 1; width <= 21; ++width) {
        for (const int height : {1, 3}) {
            const RgbImage image = Gradient(width, height);
            const Bytes file = EncodeBitmap32(image);
            Bytes expected;
            for (int y = height - 1; y >= 0; --y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* p = image.Pixel(x, y);
                    expected.insert(expected.end(), {p[2], p[1], p[0], 255});
                }
            }
            EXPECT_EQ(Bytes(file.begin() + 54, file.end()), expected) << width << "x" << height;
            EXPECT_EQ(DecodeBitmap(file), image) << width << "x" << height;
        }
    }
    for (const int n : {25, 41, 50, 82}) {
        EXPECT_EQ(DecodeBitmap(EncodeBitmap32(Gradient(n, n))), Gradient(n, n));
    }
}

TEST(Bitmap32, ReadsTopDownAnd24BitFiles) {
    const RgbImage image = Gradient(3, 2);
    Bytes topDown = EncodeBitmap32(image);
    Put32(topDown, 22, std::uint32_t(-2));
    std::swap_ranges(topDown.begin() + 54, topDown.begin() + 66, topDown.begin() + 66);
    EXPECT_EQ(DecodeBitmap(topDown), image);

    // 24 bits: rows of 9 bytes padded to 12.
    Bytes packed(54 + 24, 0);
    std::copy_n(topDown.begin(), 54, packed.begin());
    Put32(packed, 22, 2);
    packed[28] = 24;
    for (int row = 0; row < 2; ++row) {
        for (int x = 0; x < 3; ++x) {
            const std::uint8_t* p = image.Pixel(x, 1 - row);
            std::uint8_t* out = packed.data() + 54 + std::size_t(row * 12 + x * 3);
            out[0] = p[2], out[1] = p[1], out[2] = p[0];
        }
    }
    EXPECT_EQ(DecodeBitmap(packed), image);
}

TEST(Bitmap32, RejectsWhatItCannotRead) {
    const Bytes good = EncodeBitmap32(Gradient(4, 4));
    const std::vector<std::pair<const char*, std::function<void(Bytes&)>>> faults{
        {"empty", [](Bytes& b) { b.clear(); }},
        {"header cut short", [](Bytes& b) { b.resize(53); }},
        {"pixels cut short", [](Bytes& b) { b.pop_back(); }},
        {"signature", [](Bytes& b) { b[1] = 'A'; }},
        {"info header too small", [](Bytes& b) { Put32(b, 14, 12); }},
        {"pixel offset inside the header", [](Bytes& b) { Put32(b, 10, 40); }},
        {"pixel offset past the end", [](Bytes& b) { Put32(b, 10, 1u << 31); }},
        {"zero width", [](Bytes& b) { Put32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { Put32(b, 18, std::uint32_t(-4)); }},
        {"zero height", [](Bytes& b) { Put32(b, 22, 0); }},
        {"huge height", [](Bytes& b) { Put32(b, 22, 0x7FFFFFFF); }},
        {"two planes", [](Bytes& b) { b[26] = 2; }},
        {"8 bits per pixel", [](Bytes& b) { b[28] = 8; }},
        {"run-length compressed", [](Bytes& b) { Put32(b, 30, 1); }},
        {"bit fields", [](Bytes& b) { Put32(b, 30, 3); }},
    };
    for (const auto& [name, damage] : faults) {
        Bytes bad = good;
        damage(bad);
        EXPECT_EQ(MessageOf([&] { DecodeBitmap(bad); }), "Bitmap image is not valid") << name;
    }
}

// The bitmap rows for each instruction set, held to a pixel-by-pixel copy at
// every width up to a few steps and at wider rows, 128 pixels among them (a
// whole number of 16- and 32-byte blocks both ways). The buffers are exactly
// a row long, so that a sanitizer build catches a step past the end.
class EveryInstructionSet : public testing::TestWithParam<InstructionSet> {
protected:
    // The set's rows; where the processor cannot run it, the choice must
    // refuse it, and the test shows as skipped rather than passed.
    bool Take(Bitmap32Rows& rows) {
        if (ProcessorRuns(GetParam())) {
            rows = Bitmap32RowsFor(GetParam());
            return true;
        }
        EXPECT_THROW(Bitmap32RowsFor(GetParam()), std::invalid_argument);
        return false;
    }
};

std::vector<int> RowWidths() {
    std::vector<int> widths;
    for (int width = 1; width <= 40; ++width) widths.push_back(width);
    for (const int width : {50, 64, 82, 116, 128, 136, 281}) widths.push_back(width);
    return widths;
}

TEST_P(EveryInstructionSet, WritesEveryRowWidth) {
    Bitmap32Rows rows{};
    if (!Take(rows)) GTEST_SKIP() << "this processor cannot run " << NameOf(GetParam());
    for (const int width : RowWidths()) {
        const RgbImage image = Gradient(width, 1);
        Bytes expected;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = image.Pixel(x, 0);
            expected.insert(expected.end(), {p[2], p[1], p[0], 255});
        }
        Bytes out(std::size_t(width) * 4, 0);
        rows.write(image.Row(0), out.data(), width);
        EXPECT_EQ(out, expected) << width;
    }
}

TEST_P(EveryInstructionSet, ReadsEveryRowWidth) {
    Bitmap32Rows rows{};
    if (!Take(rows)) GTEST_SKIP() << "this processor cannot run " << NameOf(GetParam());
    for (const int width : RowWidths()) {
        const RgbImage image = Gradient(width, 1);
        Bytes in;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = image.Pixel(x, 0);
            in.insert(in.end(), {p[2], p[1], p[0], std::uint8_t(x)});  // the fourth is ignored
        }
        Bytes out(std::size_t(width) * 3, 0);
        rows.read(in.data(), out.data(), width);
        EXPECT_EQ(out, Bytes(image.pixels.begin(), image.pixels.end())) << width;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, EveryInstructionSet, testing::ValuesIn(kInstructionSets),
                         [](const testing::TestParamInfo<InstructionSet>& info) {
                             return std::string(NameOf(info.param));
                         });

// Asked of the processor here, not through ProcessorRuns, so that a choice
// that settles on slower rows shows.
TEST(InstructionSets, TheFastestIsTheLastTheProcessorRuns) {
#if defined(__x86_64__)
    EXPECT_EQ(FastestInstructionSet(),
              __builtin_cpu_supports("avx2") ? InstructionSet::Avx2 : InstructionSet::Sse2);
#else
    EXPECT_EQ(FastestInstructionSet(), InstructionSet::Plain);
#endif
}

}  // namespace
}  // namespace orbelle::test
