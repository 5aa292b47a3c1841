#include "FailingCalls.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace orbelle::test {
namespace {

struct Armed {
    bool on = false;
    Failure failure;
    int seen = 0;
    bool struck = false;
};

Armed& Current() {
    static Armed armed;
    return armed;
}

// Whether this call is the one to fail (or to be preceded by the change);
// counts the calls of the armed kind.
bool Strikes(Call call) {
    Armed& armed = Current();
    if (!armed.on || armed.failure.call != call) return false;
    ++armed.seen;
    const bool strikes = armed.seen == armed.failure.at || (armed.failure.fromThenOn && armed.seen > armed.failure.at);
    armed.struck = armed.struck || strikes;
    return strikes;
}

// Fails the call with the armed error: -1 to return.
int Fail() {
    errno = Current().failure.error;
    return -1;
}

}  // namespace

void Arm(const Failure& failure) { Current() = {true, failure, 0, false}; }

bool Disarm() {
    const bool struck = Current().struck;
    Current() = {};
    return struck;
}

}  // namespace orbelle::test

using orbelle::test::Call;
using orbelle::test::Current;
using orbelle::test::Fail;
using orbelle::test::Strikes;

// The names ld --wrap gives the real calls and looks for the wrappers under.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

int __real_openat(int folder, const char* path, int flags, ...);
int __real_flock(int fd, int operation);
ssize_t __real_write(int fd, const void* bytes, size_t count);
int __real_close(int fd);
int __real_renameat2(int from, const char* fromName, int to, const char* toName, unsigned flags);
int __real_renameat(int from, const char* fromName, int to, const char* toName);
int __real_unlinkat(int folder, const char* name, int flags);
int __real_fstatat(int folder, const char* name, struct stat* info, int flags);
int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);

int __wrap_openat(int folder, const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (Strikes(Call::Openat)) return Fail();
    return __real_openat(folder, path, flags, mode);
}

int __wrap_flock(int fd, int operation) { return Strikes(Call::Flock) ? Fail() : __real_flock(fd, operation); }

ssize_t __wrap_write(int fd, const void* bytes, size_t count) {
    return Strikes(Call::Write) ? Fail() : __real_write(fd, bytes, count);
}

// As on Linux, the descriptor is closed even when closing reports an error.
int __wrap_close(int fd) {
    const int result = __real_close(fd);
    return Strikes(Call::Close) ? Fail() : result;
}

int __wrap_renameat2(int from, const char* fromName, int to, const char* toName, unsigned flags) {
    if (Current().on && Current().failure.withoutRenameat2) {
        errno = EINVAL;
        return -1;
    }
    if (Strikes(Call::Renameat2)) {
        if (!Current().failure.before) return Fail();
        Current().failure.before(to, toName);
    }
    return __real_renameat2(from, fromName, to, toName, flags);
}

int __wrap_renameat(int from, const char* fromName, int to, const char* toName) {
    if (Strikes(Call::Renameat)) {
        if (!Current().failure.before) return Fail();
        Current().failure.before(to, toName);
    }
    return __real_renameat(from, fromName, to, toName);
}

int __wrap_unlinkat(int folder, const char* name, int flags) {
    return Strikes(Call::Unlinkat) ? Fail() : __real_unlinkat(folder, name, flags);
}

int __wrap_fstatat(int folder, const char* name, struct stat* info, int flags) {
    return Strikes(Call::Fstatat) ? Fail() : __real_fstatat(folder, name, info, flags);
}

int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
    return Strikes(Call::Fsetxattr) ? Fail() : __real_fsetxattr(fd, name, value, size, flags);
}

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier)
