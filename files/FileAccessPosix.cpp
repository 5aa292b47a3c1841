#include "FileAccess.h"

#include <fcntl.h>
#include <unistd.h>

namespace orbelle {

namespace {

bool Allowed(const std::filesystem::path& path, int mode) {
    return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

}  // namespace

bool MayMakeFilesIn(const std::filesystem::path& folder) { return Allowed(folder, W_OK | X_OK); }

bool MayWriteOver(const std::filesystem::path& file) { return Allowed(file, W_OK); }

}  // namespace orbelle
