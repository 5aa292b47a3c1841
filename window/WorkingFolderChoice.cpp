#include "WorkingFolderChoice.h"

#include "FileAccess.h"
#include "TileWindows.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace orbelle {

namespace {

// A tile left there by an earlier preview is written over, so it has to be
// a file this user may write (one left by a run as another user may not be).
bool TileCanBeWritten(const std::filesystem::path& tile) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(tile, ignored);
    if (!std::filesystem::exists(status)) return true;
    return std::filesystem::is_regular_file(status) && MayWriteOver(tile);
}

// Makes the folder where it is missing, then asks whether the tiles can be
// made or written over in it.
bool MakeUsable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return std::filesystem::is_directory(folder, ignored) && MayMakeFilesIn(folder) &&
           std::ranges::all_of(kTileWindows, [&](const TileWindow& window) {
               return TileCanBeWritten(folder / window.fileName);
           });
}

}  // namespace

std::filesystem::path ChooseWorkingFolder(const WorkingFolderPlaces& places) {
    std::filesystem::path inUserFolder = places.userFolder / "_tmp";
    if (places.installed) {
        MakeUsable(inUserFolder);
        return inUserFolder;
    }
    const std::array<std::filesystem::path, 2> candidates{places.programFolder / "_tmp",
                                                          inUserFolder};
    for (const std::filesystem::path& folder : candidates) {
        if (MakeUsable(folder)) return folder;
    }
    return candidates.back();
}

}  // namespace orbelle
