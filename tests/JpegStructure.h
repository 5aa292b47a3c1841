#pragma once

#include "FileIO.h"

#include <map>
#include <vector>

namespace orbelle::test {

// What a JPEG file's markers say, read independently of libjpeg.
struct JpegStructure {
    std::vector<std::uint8_t> markers;  // the second byte of each marker, in file order
    Bytes jfif;                         // APP0 payload
    std::map<int, std::vector<int>> quantTables;        // id -> 64 entries, zigzag order
    std::map<int, Bytes> huffmanTables;                 // class << 4 | id -> 16 counts, symbols
    Bytes frame;                                        // SOF payload
    std::vector<Bytes> scans;                           // SOS payloads
    int restartMarkersInData = 0;
};

// Fails the current test (and returns what it read) on a malformed file.
JpegStructure ReadJpegStructure(const Bytes& file);

}  // namespace orbelle::test
