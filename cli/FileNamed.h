#pragma once

#include <filesystem>

namespace orbelle {

// The file that a path names, as writing it would reach it, so that two
// spellings of one file compare equal: absolute, with "." and ".." taken out
// and every link followed, one at the name too when what it leads to is not
// written yet.
std::filesystem::path FileNamed(const std::filesystem::path& path);

}  // namespace orbelle
