#pragma once

#include <QString>

namespace orbelle::test {

// The window's working folder, "_tmp" beside the test program.
QString WorkingFolder();

// Takes away whatever stands at the working folder's path, file or folder.
void RemoveWorkingFolder();

// While it lives, a file named "_tmp" stands where the working folder
// belongs, so that no tile can be written there.
class BlockedWorkingFolder {
public:
    BlockedWorkingFolder();
    ~BlockedWorkingFolder();
    BlockedWorkingFolder(const BlockedWorkingFolder&) = delete;
    BlockedWorkingFolder& operator=(const BlockedWorkingFolder&) = delete;
};

}  // namespace orbelle::test
