#include "FlockWaiter.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orbelle {

struct FlockWaiter::Shared {
    std::mutex mutex;
    std::condition_variable ended;
    Outcome outcome = Outcome::Waiting;
    int error = 0;
    bool givenUp = false;
};

// copy is the thread's own duplicate of the descriptor, which it closes. The
// lock stays with the descriptor it was copied from, or, given up, goes at
// once.
void FlockWaiter::WaitForTheLock(int copy, const std::shared_ptr<Shared>& shared) {
    int result;
    do { result = ::flock(copy, LOCK_EX); } while (result != 0 && errno == EINTR);
    const int error = errno;
    {
        const std::lock_guard<std::mutex> hold(shared->mutex);
        if (shared->givenUp) {
            if (result == 0) ::flock(copy, LOCK_UN);
        } else {
            shared->outcome = result == 0 ? Outcome::Taken : Outcome::Failed;
            shared->error = error;
        }
    }
    ::close(copy);
    shared->ended.notify_all();
}

FlockWaiter::FlockWaiter(int fd) : shared_(std::make_shared<Shared>()) {
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        shared_->outcome = Outcome::Failed;
        shared_->error = errno;
        return;
    }
    try {
        std::thread(WaitForTheLock, copy, shared_).detach();
    } catch (const std::system_error& error) {
        ::close(copy);
        shared_->outcome = Outcome::Failed;
        shared_->error = error.code().value();
    }
}

FlockWaiter::~FlockWaiter() {
    const std::lock_guard<std::mutex> hold(shared_->mutex);
    shared_->givenUp = true;
}

FlockWaiter::Outcome FlockWaiter::WaitUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock<std::mutex> hold(shared_->mutex);
    shared_->ended.wait_until(hold, until, [this] { return shared_->outcome != Outcome::Waiting; });
    return shared_->outcome;
}

int FlockWaiter::Error() const {
    const std::lock_guard<std::mutex> hold(shared_->mutex);
    return shared_->error;
}

}  // namespace orbelle
