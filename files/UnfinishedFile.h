#pragma once

#include "Descriptor.h"
#include "UnfinishedName.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include <sys/stat.h>

namespace orbelle {

// A new, empty file in an open folder that takes a name there once it is
// complete: written, closed, each step checked, and only then given the
// name, so that the name holds the old file or the new one whole, and a
// write error that only closing reports leaves the old one. On every other way out it is
// removed again. Its errors name `shown`, the path of the name it is for.
class UnfinishedFile {
public:
    // Throws "Cannot create file "<shown>". <reason>".
    UnfinishedFile(int folder, const std::filesystem::path& shown);
    ~UnfinishedFile();
    UnfinishedFile(const UnfinishedFile&) = delete;
    UnfinishedFile& operator=(const UnfinishedFile&) = delete;

    int fd() const { return file_.get(); }
    // What fstat said of it when it was made: its owner, group and mode.
    const struct stat& made() const { return made_; }

    // Each throws "Stream write error", with the file and the reason as its
    // detail.
    void Write(std::span<const std::uint8_t> bytes);
    void Close();

    // Gives it the name, replacing the regular file there if there is one
    // (replacing: there was one when it was looked at).
    // Anything else that took the name meanwhile (a folder) stays where it
    // is, and "Cannot create file "<shown>". <why>" is thrown, as it is when
    // the rename fails.
    void PutInPlace(const std::string& name, bool replacing);

private:
    void RemoveTheOldFile(const std::string& name);

    int folder_;
    std::filesystem::path shown_;
    std::string name_;  // its own, hidden name
    struct stat made_ {};
    Descriptor file_;
    bool named_ = false;  // it has left its hidden name
};

// Removes from the open folder every unfinished file there: what a run that
// was killed while writing left. Only for a folder this run holds, where no
// other run writes. Errors are ignored; what cannot be removed now is tried
// again by the next run.
void RemoveUnfinishedFiles(int folder);

}  // namespace orbelle
