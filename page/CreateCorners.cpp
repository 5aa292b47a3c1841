#include "CreateCorners.h"

#include "BoxCorners.h"
#include "FileError.h"
#include "OutputFolder.h"
#include "PageText.h"
#include "Snippet.h"
#include "TileWindows.h"

#include <system_error>
#include <vector>

namespace orbelle {
namespace {

// The page goes beside the tiles. Through a link it can be one of them,
// which writing the page would replace; a link to a tile not yet written
// shows only once the tiles are there, so this is asked after them.
void RefuseAFileThatIsATile(const std::filesystem::path& path, const OutputFolder& folder,
                            std::span<const std::string> tiles) {
    for (const std::string& tile : tiles) {
        std::error_code missing;
        if (!tile.empty() && std::filesystem::equivalent(path, folder.PathOf(tile), missing)) {
            ThrowFileError(kCannotCreate, path, "It is one of the tiles");
        }
    }
}

std::array<std::string, kTileWindows.size()> TileNames(TileFormat format) {
    std::array<std::string, kTileWindows.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = TileFileName(kTileWindows[i], format);
    return names;
}

// Every file the run writes, the main one first: its folder is the run's.
std::vector<std::filesystem::path> RunFiles(const std::filesystem::path& main, std::span<const std::string> tiles,
                                            const std::filesystem::path& other = {}) {
    std::vector<std::filesystem::path> files{main};
    for (const std::string& tile : tiles) {
        if (!tile.empty()) files.push_back(main.parent_path() / tile);
    }
    if (!other.empty()) files.push_back(other);
    return files;
}

}  // namespace

void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written) {
    const auto tiles = TileNames(settings.format);
    OutputFolder folder = OutputFolder::ForFiles(RunFiles(pagePath, tiles));
    MakeTiles(folder, settings, written);
    const std::filesystem::path page = pagePath.filename();
    RefuseAFileThatIsATile(folder.PathOf(page), folder, tiles);
    folder.WriteText(page, PageText(settings));
    if (written) written(folder.PathOf(page));
}

void CreateCornersForEmail(const std::filesystem::path& snippetPath, const EmailBox& box,
                           std::string_view baseUrl, const std::filesystem::path& previewPath,
                           const FileWritten& written) {
    const BoxTileNames names = BoxTileNamesOf(box);
    OutputFolder folder = OutputFolder::ForFiles(RunFiles(snippetPath, names, previewPath));
    MakeBoxCorners(folder, box, names, written);
    const std::filesystem::path snippet = snippetPath.filename();
    RefuseAFileThatIsATile(folder.PathOf(snippet), folder, names);
    if (!previewPath.empty()) RefuseAFileThatIsATile(previewPath, folder, names);
    folder.WriteText(snippet, SnippetText(box, names, baseUrl));
    if (written) written(folder.PathOf(snippet));
    if (previewPath.empty()) return;
    const std::filesystem::path tilesFolder = std::filesystem::absolute(snippetPath).parent_path();
    folder.WriteFileText(previewPath, SnippetPreviewText(box, names, previewPath, tilesFolder));
    if (written) written(previewPath);
}

}  // namespace orbelle
