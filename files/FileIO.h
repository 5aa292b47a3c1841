#pragma once

#include "DefaultInitAllocator.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbelle {

// The bytes of a file. Bytes(n) and resize(n) leave the new bytes undefined,
// for buffers that are written in full right after; Bytes(n, 0) clears them.
using Bytes = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

// The bytes of a text, as a file holds them.
inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Reads the whole of a regular file, as long as it was when opened.
// Throws "Cannot open file "<full path>". <reason>" or "Stream read error".
Bytes ReadWholeFile(const std::filesystem::path& path);

// The absolute, normalised form of a path, as error messages name it.
std::string FullPath(const std::filesystem::path& path);

// A path as UTF-8 text, for messages and output, and back: on Windows, whose
// names are UTF-16, the conversion is exact where the system's code page
// would lose letters.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(std::string_view text);

// A seam for tests that stop or change the world between the steps of a write
// or after a read: the observer is called after each step that succeeded,
// with the path asked for. It may throw, as a failing step would. Empty by
// default; pass {} to remove it.
enum class FileStep {
    Created,     // the new file beside the name exists, still empty
    Written,     // every byte is in it, not yet closed
    PutInPlace,  // it holds the name (or a device or pipe was written)
    Read,
};
using FileStepObserver = std::function<void(FileStep step, const std::filesystem::path& path)>;
void SetFileStepObserver(FileStepObserver observer);
// What the file layer calls after each step.
void NotifyFileStep(FileStep step, const std::filesystem::path& path);

}  // namespace orbelle
