#pragma once

#include <functional>

namespace orbelle::test {

// The system calls of the file layer's write path. The test program that
// includes this is linked with each wrapped (ld --wrap), so that one of them
// can be made to fail as a real file system fails it, or to change the
// folder just before it runs, as another program might.
enum class Call { Openat, Flock, Write, Close, Renameat2, Renameat, Unlinkat, Fstatat, Fsetxattr };

struct Failure {
    Call call;
    int error = 0;            // the errno it fails with
    int at = 1;               // which call of that kind fails, from 1
    bool fromThenOn = false;  // and every one after it: a system without it
    // renameat2 refused throughout with EINVAL, as by a kernel or file
    // system without it, besides the failure above.
    bool withoutRenameat2 = false;
    // Instead of failing: runs just before the call with the folder and the
    // name it is about to give (renameat2 and renameat only).
    std::function<void(int folder, const char* name)> before;
};

// Arms the failure for the calls that follow, until Disarm.
void Arm(const Failure& failure);
// Disarms it; returns whether it struck.
bool Disarm();

}  // namespace orbelle::test
