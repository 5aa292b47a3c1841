#include "CreateCorners.h"

#include "WritePage.h"

namespace orbelle {

void CreateCorners(const std::filesystem::path& pagePath, const Settings& settings,
                   const FileWritten& written) {
    MakeTiles(pagePath.parent_path(), settings, written);
    WritePage(pagePath, settings);
    if (written) written(pagePath);
}

}  // namespace orbelle
