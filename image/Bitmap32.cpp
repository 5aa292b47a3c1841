#include "Bitmap32.h"

#include "Bitmap32Rows.h"
#include "OrbelleError.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace orbelle {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

void Put16(Bytes& out, std::size_t at, std::uint16_t value) {
    out[at] = std::uint8_t(value);
    out[at + 1] = std::uint8_t(value >> 8);
}

void Put32(Bytes& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t Get32(std::span<const std::uint8_t> in, std::size_t at) {
    return std::uint32_t(in[at]) | std::uint32_t(in[at + 1]) << 8 |
           std::uint32_t(in[at + 2]) << 16 | std::uint32_t(in[at + 3]) << 24;
}

std::uint16_t Get16(std::span<const std::uint8_t> in, std::size_t at) {
    return std::uint16_t(in[at] | in[at + 1] << 8);
}

// The pixel loops move four pixels a step with one byte shuffle, which the
// AVX2 version does in one instruction. Where 16 bytes of three-byte pixels
// would reach past the row, a step moves 12; a row that does not end with a
// whole step ends with one over its last four pixels, overlapping the step
// before. Rows too narrow for that go one by one. The loops and all they
// call are inlined into each version, to be compiled for its instructions.
#define ORBELLE_INLINE [[gnu::always_inline]] inline
using Block = std::uint8_t __attribute__((vector_size(16)));

template <std::size_t Size>
ORBELLE_INLINE Block Load(const std::uint8_t* at) {
    Block block{};
    std::memcpy(&block, at, Size);
    return block;
}

template <std::size_t Size>
ORBELLE_INLINE void Store(std::uint8_t* at, Block block) {
    std::memcpy(at, &block, Size);
}

// Steps whose 16 bytes of three-byte pixels stay inside a row of this width.
ORBELLE_INLINE std::size_t WideSteps(int width) {
    return std::size_t(std::max(0, (width - 2) / 4));
}

ORBELLE_INLINE Block Opaque() {
    return Block{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
}

// Four pixels' red, green, blue to blue, green, red, 255 (index 16).
ORBELLE_INLINE Block ToBgra(Block rgb) {
    return __builtin_shufflevector(rgb, Opaque(),  //
                                   2, 1, 0, 16, 5, 4, 3, 16, 8, 7, 6, 16, 11, 10, 9, 16);
}

// Four pixels' blue, green, red, alpha to red, green, blue, then four bytes
// that the next step overwrites.
ORBELLE_INLINE Block ToRgb(Block bgra) {
    return __builtin_shufflevector(bgra, bgra,  //
                                   2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, 0, 0, 0, 0);
}

template <std::size_t BytesPerPixel>
ORBELLE_INLINE void ReadRow(const std::uint8_t* in, std::uint8_t* out, int width) {
    for (int x = 0; x < width; ++x, in += BytesPerPixel, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

ORBELLE_INLINE void WriteRow32(const std::uint8_t* in, std::uint8_t* out, int width) {
    const auto pixels = std::size_t(width);
    // The last step reads the 16 bytes that end the row: six pixels at least.
    if (pixels < 6) {
        for (std::size_t x = 0; x < pixels; ++x, in += 3, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = 255;
        }
        return;
    }
    std::size_t x = 0;
    for (const std::size_t wide = 4 * WideSteps(width); x < wide; x += 4) {
        Store<16>(out + 4 * x, ToBgra(Load<16>(in + 3 * x)));
    }
    for (; x + 4 <= pixels; x += 4) {
        Store<16>(out + 4 * x, ToBgra(Load<12>(in + 3 * x)));
    }
    if (pixels % 4 != 0) {
        // The 16 bytes that end the row hold its last four pixels from byte 4.
        const std::size_t last = pixels - 4;
        const Block block = Load<16>(in + 3 * last - 4);
        Store<16>(out + 4 * last, __builtin_shufflevector(block, Opaque(), 6, 5, 4, 16, 9, 8, 7, 16,
                                                          12, 11, 10, 16, 15, 14, 13, 16));
    }
}

ORBELLE_INLINE void ReadRow32(const std::uint8_t* in, std::uint8_t* out, int width) {
    const auto pixels = std::size_t(width);
    if (pixels < 4) return ReadRow<4>(in, out, width);
    std::size_t x = 0;
    for (const std::size_t wide = 4 * WideSteps(width); x < wide; x += 4) {
        Store<16>(out + 3 * x, ToRgb(Load<16>(in + 4 * x)));
    }
    for (; x + 4 <= pixels; x += 4) {
        Store<12>(out + 3 * x, ToRgb(Load<16>(in + 4 * x)));
    }
    if (pixels % 4 != 0) {
        const std::size_t last = pixels - 4;
        Store<12>(out + 3 * last, ToRgb(Load<16>(in + 4 * last)));
    }
}

void WriteRow32Plain(const std::uint8_t* in, std::uint8_t* out, int width) {
    WriteRow32(in, out, width);
}

void ReadRow32Plain(const std::uint8_t* in, std::uint8_t* out, int width) {
    ReadRow32(in, out, width);
}

void ReadRow24(const std::uint8_t* in, std::uint8_t* out, int width) { ReadRow<3>(in, out, width); }

#if ORBELLE_X86_64
ORBELLE_AVX2 void WriteRow32Avx2(const std::uint8_t* in, std::uint8_t* out, int width) {
    WriteRow32(in, out, width);
}

ORBELLE_AVX2 void ReadRow32Avx2(const std::uint8_t* in, std::uint8_t* out, int width) {
    ReadRow32(in, out, width);
}
#endif

[[noreturn]] void ThrowInvalid() { throw OrbelleError("Bitmap image is not valid"); }

}  // namespace

Bitmap32Rows Bitmap32RowsFor(InstructionSet set) {
    if (!ProcessorRuns(set)) {
        throw std::invalid_argument("this processor cannot run the bitmap rows for " +
                                    std::string(NameOf(set)));
    }
    switch (set) {
        case InstructionSet::Plain:
        case InstructionSet::Sse2: return {WriteRow32Plain, ReadRow32Plain};
        case InstructionSet::Avx2:
#if ORBELLE_X86_64
            return {WriteRow32Avx2, ReadRow32Avx2};
#else
            break;  // refused above
#endif
    }
    throw std::logic_error("no bitmap rows for " + std::string(NameOf(set)));
}

Bytes EncodeBitmap32(const RgbImage& image) {
    const std::size_t imageSize = std::size_t(image.width) * std::size_t(image.height) * 4;
    Bytes out(kPixelOffset + imageSize);
    std::fill_n(out.begin(), kPixelOffset, 0);  // resolution and colour counts stay 0
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, std::uint32_t(out.size()));
    Put32(out, 10, kPixelOffset);
    Put32(out, 14, kInfoHeaderSize);
    Put32(out, 18, std::uint32_t(image.width));
    Put32(out, 22, std::uint32_t(image.height));  // positive: bottom row first
    Put16(out, 26, 1);                              // planes
    Put16(out, 28, 32);                             // bits per pixel
    Put32(out, 34, std::uint32_t(imageSize));       // compression 0 at 30

    const auto writeRow = Bitmap32RowsFor(FastestInstructionSet()).write;
    std::uint8_t* row = out.data() + kPixelOffset;
    for (int y = image.height - 1; y >= 0; --y, row += std::size_t(image.width) * 4) {
        writeRow(image.Row(y), row, image.width);
    }
    return out;
}

RgbImage DecodeBitmap(std::span<const std::uint8_t> file) {
    if (file.size() < kPixelOffset || file[0] != 'B' || file[1] != 'M') ThrowInvalid();
    const std::uint32_t pixelOffset = Get32(file, 10);
    const std::uint32_t headerSize = Get32(file, 14);
    const auto width = std::int32_t(Get32(file, 18));
    const auto height = std::int32_t(Get32(file, 22));
    const std::uint16_t planes = Get16(file, 26);
    const std::uint16_t bitsPerPixel = Get16(file, 28);
    const std::uint32_t compression = Get32(file, 30);
    // Larger headers (versions 4 and 5) begin with the same 40 bytes.
    if (headerSize < kInfoHeaderSize || planes != 1 || compression != 0) ThrowInvalid();
    if (bitsPerPixel != 24 && bitsPerPixel != 32) ThrowInvalid();
    if (width <= 0 || height == 0 || height == INT32_MIN) ThrowInvalid();

    const std::size_t rows = std::size_t(std::abs(height));
    const std::size_t bytesPerPixel = bitsPerPixel / 8;
    const std::size_t stride = (std::size_t(width) * bytesPerPixel + 3) & ~std::size_t(3);
    if (pixelOffset < kFileHeaderSize + headerSize || pixelOffset > file.size() ||
        (file.size() - pixelOffset) / stride < rows) {
        ThrowInvalid();
    }

    RgbImage image = RgbImage::ForOverwrite(width, int(rows));
    const bool bottomUp = height > 0;
    const auto readRow =
        bytesPerPixel == 4 ? Bitmap32RowsFor(FastestInstructionSet()).read : &ReadRow24;
    for (std::size_t row = 0; row < rows; ++row) {
        readRow(file.data() + pixelOffset + row * stride,
                image.Row(int(bottomUp ? rows - 1 - row : row)), width);
    }
    return image;
}

}  // namespace orbelle
