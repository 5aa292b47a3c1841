#pragma once

#include <filesystem>

namespace orbelle {

// Whether this user, with the rights the program runs with, may make new
// files in the folder.
bool MayMakeFilesIn(const std::filesystem::path& folder);

// Whether this user may write over the file that is there.
bool MayWriteOver(const std::filesystem::path& file);

}  // namespace orbelle
