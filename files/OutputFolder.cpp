// What the output folder is on every system; the rest is each system's own
// (OutputFolderPosix.cpp, OutputFolderWindows.cpp).
#include "OutputFolder.h"

#include "FileIO.h"

namespace orbelle {

OutputFolder OutputFolder::ForFile(const std::filesystem::path& file) {
    OutputFolder folder;
    folder.HoldFolderOf(file);
    return folder;
}

std::filesystem::path OutputFolder::PathOf(const std::filesystem::path& name) const { return Path() / name; }

void OutputFolder::WriteText(const std::filesystem::path& name, std::string_view text) {
    Write(name, BytesOf(text));
}

}  // namespace orbelle
