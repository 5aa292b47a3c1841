#include "JpegStructure.h"

#include <gtest/gtest.h>

namespace orbelle::test {

JpegStructure ReadJpegStructure(const Bytes& f) {
    JpegStructure s;
    std::size_t at = 2;
    EXPECT_TRUE(f.size() >= 4 && f[0] == 0xFF && f[1] == 0xD8) << "no start of image";
    s.markers.push_back(0xD8);
    while (at + 2 <= f.size()) {
        EXPECT_EQ(f[at], 0xFF) << "marker expected at " << at;
        const std::uint8_t marker = f[at + 1];
        s.markers.push_back(marker);
        if (marker == 0xD9) return s;
        if (at + 4 > f.size()) break;
        const std::size_t length = std::size_t(f[at + 2]) << 8 | f[at + 3];
        const Bytes payload(f.begin() + std::ptrdiff_t(at + 4),
                            f.begin() + std::ptrdiff_t(std::min(f.size(), at + 2 + length)));
        at += 2 + length;
        if (marker == 0xE0) s.jfif = payload;
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) s.frame = payload;
        if (marker == 0xDB) {
            for (std::size_t p = 0; p + 65 <= payload.size(); p += 65) {
                EXPECT_EQ(payload[p] >> 4, 0) << "8-bit table expected";
                s.quantTables[payload[p] & 15].assign(payload.begin() + std::ptrdiff_t(p + 1),
                                                      payload.begin() + std::ptrdiff_t(p + 65));
            }
        }
        if (marker == 0xC4) {
            for (std::size_t p = 0; p + 17 <= payload.size();) {
                std::size_t count = 0;
                for (int i = 1; i <= 16; ++i) count += payload[p + i];
                s.huffmanTables[payload[p]].assign(payload.begin() + std::ptrdiff_t(p + 1),
                                                   payload.begin() + std::ptrdiff_t(p + 17 + count));
                p += 17 + count;
            }
        }
        if (marker == 0xDA) {
            s.scans.push_back(payload);
            // Entropy-coded data runs to the next marker that is neither a
            // stuffed 0xFF00 nor a restart marker.
            while (at + 1 < f.size()) {
                if (f[at] == 0xFF && f[at + 1] != 0x00) {
                    if (f[at + 1] < 0xD0 || f[at + 1] > 0xD7) break;
                    ++s.restartMarkersInData;
                }
                ++at;
            }
        }
    }
    ADD_FAILURE() << "no end of image";
    return s;
}

}  // namespace orbelle::test
