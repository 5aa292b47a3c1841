#include "CreateCorners.h"

#include "BoxCorners.h"
#include "FileError.h"
#include "FolderLock.h"
#include "PageFolder.h"
#include "Snippet.h"
#include "TileWindows.h"
#include "WritePage.h"

#include <system_error>

namespace orbelle {
namespace {

// The page goes beside the tiles. Through a link it can be one of them,
// which writing the page would replace; a link to a tile not yet written
// shows only once the tiles are there, so this is asked after them.
void RefuseAFileThatIsTheTile(const std::filesystem::path& path, const std::filesystem::path& tile) {
    std::error_code missing;
    if (std::filesystem::equivalent(path, tile, missing)) {
        ThrowFileError("Cannot create file", path, "It is one of the tiles");
    }
}

void RefuseAPageThatIsATile(const std::filesystem::path& pagePath, TileFormat format) {
    for (const TileWindow& window : kTileWindows) {
        RefuseAFileThatIsTheTile(pagePath, pagePath.parent_path() / TileFileName(window, format));
    }
}

// The same for the snippet and its preview, which may lie elsewhere.
void RefuseAFileThatIsABoxTile(const std::filesystem::path& path, const std::filesystem::path& folder,
                               const EmailBox& box) {
    for (const BoxCorner corner : kBoxCorners) {
        if (box.IsRounded(corner)) RefuseAFileThatIsTheTile(path, folder / BoxCornerFileName(box, corner));
    }
}

}  // namespace

void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written) {
    CheckPageFolder(pagePath);
    const FolderLock setInProgress(pagePath.parent_path());  // the page with its own tiles
    MakeTiles(pagePath.parent_path(), settings, written);
    RefuseAPageThatIsATile(pagePath, settings.format);
    WritePage(pagePath, settings);
    if (written) written(pagePath);
}

void CreateCornersForEmail(const std::filesystem::path& snippetPath, const EmailBox& box,
                           std::string_view baseUrl, const std::filesystem::path& previewPath,
                           const FileWritten& written) {
    CheckPageFolder(snippetPath);
    const std::filesystem::path folder = snippetPath.parent_path();
    const FolderLock setInProgress(folder);
    MakeBoxCorners(folder, box, written);
    RefuseAFileThatIsABoxTile(snippetPath, folder, box);
    if (!previewPath.empty()) RefuseAFileThatIsABoxTile(previewPath, folder, box);
    WriteSnippet(snippetPath, box, baseUrl);
    if (written) written(snippetPath);
    if (previewPath.empty()) return;
    WriteSnippetPreview(previewPath, box, folder);
    if (written) written(previewPath);
}

}  // namespace orbelle
