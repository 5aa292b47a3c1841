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

// Makes the bytes the whole content of the file at the path, put in place at
// once: they go into a new file in the same folder (UnfinishedFile.h), which
// is written, closed and only then given the name, so the name holds the
// old file or the new one, complete, and never anything between. A file
// replaced keeps its permissions, its extended attributes and ACL, and its
// owner where the system lets it. A symbolic link, at the name or for a
// folder on the way, is followed, unless it is another user's in a sticky
// folder that everyone may write. A name that is not a regular file (a
// device, a pipe) is written directly, without blocking: a pipe that nothing
// reads fails at once, one that stops taking bytes after a while
// (OutputFolder::kLongestWait); a folder is refused.
// Throws "Cannot create file "<full path>". <reason>" when the file cannot be
// created or replaced (the folder missing or not writable, the file read-only)
// or "Stream write error", with the file and the reason as its detail, when
// the bytes cannot all be written. Either way the name keeps what it held
// (a device or pipe excepted) and no other file is left behind.
// This writes one file as a run of its own (OutputFolder.h): its folder is
// held meanwhile.
void WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The bytes of a text, as a file holds them.
inline std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// WriteWholeFile with the text's bytes: a page or a snippet.
inline void WriteTextFile(const std::filesystem::path& path, std::string_view text) {
    WriteWholeFile(path, BytesOf(text));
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
