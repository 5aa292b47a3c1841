// Four bytes of sizes (source width and height, destination width and
// height, each 1 to 256) and the source's pixels, repeated as far as needed:
// every kernel that the processor runs gives the plain sum over both tap
// lists, shrinking or enlarging.
#include "ReferenceShrink.h"
#include "ShrinkPlan.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

// A kernel that the processor cannot run is held only to refusing a plan;
// say so at the start, so that such a run does not read as a full one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const orbelle::ShrinkKernel kernel : orbelle::kShrinkKernels) {
        if (orbelle::ProcessorRuns(kernel)) continue;
        const std::string_view name = orbelle::NameOf(kernel);
        std::fprintf(stderr, "SKIPPED: %.*s, which this processor cannot run\n", int(name.size()),
                     name.data());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const auto side = [&](std::size_t at) { return int(data[at]) + 1; };
    orbelle::RgbImage source(side(0), side(1));
    const std::size_t pixelBytes = size - 4;
    for (std::size_t i = 0; i < source.pixels.size(); ++i) {
        source.pixels[i] = pixelBytes == 0 ? 0 : data[4 + i % pixelBytes];
    }
    const int width = side(2), height = side(3);
    const orbelle::RgbImage expected = orbelle::test::ReferenceShrink(source, width, height);
    const orbelle::TapLists columns(source.width, width), rows(source.height, height);
    for (const orbelle::ShrinkKernel kernel : orbelle::kShrinkKernels) {
        if (!orbelle::ProcessorRuns(kernel)) {
            try {
                orbelle::ShrinkPlan(columns, rows, kernel);
            } catch (const std::invalid_argument&) {
                continue;
            }
            std::abort();
        }
        const orbelle::ShrinkPlan plan(columns, rows, kernel);
        if (plan.Apply(source) != expected) std::abort();
    }
    return 0;
}
