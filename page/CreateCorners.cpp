#include "CreateCorners.h"

#include "FileIO.h"
#include "FolderLock.h"
#include "OrbelleError.h"
#include "Snippet.h"
#include "TileWindows.h"
#include "WritePage.h"

#include <system_error>

namespace orbelle {
namespace {

// The page goes beside the tiles. Through a link it can be one of them,
// which writing the page would replace; a link to a tile not yet written
// shows only once the tiles are there, so this is asked after them.
void RefuseAPageThatIsATile(const std::filesystem::path& pagePath, TileFormat format) {
    for (const TileWindow& window : kTileWindows) {
        std::error_code missing;
        if (std::filesystem::equivalent(pagePath, pagePath.parent_path() / TileFileName(window, format),
                                        missing)) {
            throw OrbelleError("Cannot create file \"" + FullPath(pagePath) +
                               "\". It is one of the tiles");
        }
    }
}

}  // namespace

void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written) {
    const FolderLock setInProgress(pagePath.parent_path());  // the page with its own tiles
    MakeTiles(pagePath.parent_path(), settings, written);
    RefuseAPageThatIsATile(pagePath, settings.format);
    WritePage(pagePath, settings);
    if (written) written(pagePath);
}

void CreateCornersForEmail(const std::filesystem::path& snippetPath, const EmailBox& box,
                           std::string_view baseUrl, const std::filesystem::path& previewPath,
                           const FileWritten& written) {
    const FolderLock setInProgress(snippetPath.parent_path());
    // Transitional: the page tiles, until the box's corner tiles are made.
    MakeTiles(snippetPath.parent_path(), box.settings, written);
    RefuseAPageThatIsATile(snippetPath, box.settings.format);
    WriteSnippet(snippetPath, box, baseUrl);
    if (written) written(snippetPath);
    if (previewPath.empty()) return;
    WriteSnippetPreview(previewPath, box, snippetPath.parent_path());
    if (written) written(previewPath);
}

}  // namespace orbelle
