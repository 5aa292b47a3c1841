#pragma once

#include "DefaultInitAllocator.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace orbelle {

// The bytes of a file. Bytes(n) and resize(n) leave the new bytes undefined,
// for buffers that are written in full right after; Bytes(n, 0) clears them.
using Bytes = std::vector<std::uint8_t, DefaultInitAllocator<std::uint8_t>>;

// Creates the file, or replaces the content of an existing one, and writes
// every byte. Nothing is changed until the file is held exclusively; a write
// that cannot complete leaves the file cut short.
// Throws "Cannot create file "<full path>". <reason>" or "Stream write error".
void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Reads the whole of a regular file, as long as it was when opened; others
// may read it meanwhile but not write it.
// Throws "Cannot open file "<full path>". <reason>" or "Stream read error".
Bytes ReadWholeFile(const std::filesystem::path& path);

// The absolute, normalised form of a path, as error messages name it.
std::string FullPath(const std::filesystem::path& path);

// A seam for tests that make the world change between the steps of an
// operation (a file removed after it was written, say): the observer is
// called after every whole-file write or read that succeeded. Empty by
// default; pass {} to remove it.
enum class FileStep { Written, Read };
using FileStepObserver = std::function<void(FileStep step, const std::filesystem::path& path)>;
void SetFileStepObserver(FileStepObserver observer);

}  // namespace orbelle
