// What the output folder is on every system; the rest is each system's own
// (OutputFolderPosix.cpp, OutputFolderWindows.cpp).
#include "OutputFolder.h"

#include "FileIO.h"

#include <utility>

namespace orbelle {

namespace {

OutputFolder::WaitNotice& Notice() {
    static OutputFolder::WaitNotice notice;
    return notice;
}

}  // namespace

OutputFolder OutputFolder::ForFile(const std::filesystem::path& file) { return ForFiles({&file, 1}); }

void OutputFolder::SetWaitNotice(WaitNotice notice) { Notice() = std::move(notice); }

void OutputFolder::NotifyWaiting(const std::filesystem::path& folder) {
    if (Notice()) Notice()(folder);
}

std::filesystem::path OutputFolder::PathOf(const std::filesystem::path& name) const { return Path() / name; }

void OutputFolder::WriteText(const std::filesystem::path& name, std::string_view text) {
    Write(name, BytesOf(text));
}

}  // namespace orbelle
