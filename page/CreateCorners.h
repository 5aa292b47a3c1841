#pragma once

#include "EmailBox.h"
#include "MakeTiles.h"
#include "Settings.h"

#include <filesystem>
#include <string_view>

namespace orbelle {

// Writes the tile set into the page's folder, where the page's bare image
// names find it, then the page itself, each file put in place whole, with
// the folder held throughout (OutputFolder.h) so that another run's tiles or
// page cannot come between. The page's folder and name are checked first, so
// that a page that cannot be written fails before any tile is. The first
// failure ends the work; files written before it stay.
void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written = {});

// The same for e-mail: the box's corner tiles into the snippet's folder,
// then in the page's place the e-mail fragment of Snippet.h, whose images
// are the tiles at baseUrl; and, unless previewPath is empty, a page that
// shows it with the local tiles, its folder checked and held with the
// snippet's.
void CreateCornersForEmail(const std::filesystem::path& snippetPath, const EmailBox& box,
                           std::string_view baseUrl, const std::filesystem::path& previewPath,
                           const FileWritten& written = {});

}  // namespace orbelle
