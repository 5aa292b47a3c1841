#pragma once

#include "Descriptor.h"

#include <filesystem>
#include <string_view>

#include <sys/stat.h>

namespace orbelle {

// How the name of a file that is still being written begins: hidden, and
// never taken for a tile or a page.
inline constexpr std::string_view kUnfinishedPrefix = ".orbelle-unfinished-";

// A new, empty file in the target's folder that will take the target's name
// once it is complete. It is locked for as long as it is open, so that
// RemoveUnfinishedFiles can tell it from what a killed run left, and it is
// removed again if it is never put in place.
class UnfinishedFile {
public:
    // Throws "Cannot create file "<target>". <reason>", naming the target.
    explicit UnfinishedFile(const std::filesystem::path& target);
    ~UnfinishedFile();
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    int fd() const { return file_.get(); }
    // What fstat said of it when it was made: its owner, group and mode.
    const struct stat& made() const { return made_; }

    // Gives it the target's name, which then holds the new content whole,
    // replacing the file there if there is one. Throws "Cannot create file
    // ..." when the rename fails and "Stream write error" when closing
    // reports a delayed write error.
    void PutInPlace(bool replacing);

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
    struct stat made_ {};
    Descriptor file_;
    bool inPlace_ = false;
};

// Removes from the folder every unfinished file that no one holds any more:
// what a run that was killed while writing left. Errors are ignored; a file
// that cannot be removed now is tried again by the next run.
void RemoveUnfinishedFiles(const std::filesystem::path& folder);

}  // namespace orbelle
