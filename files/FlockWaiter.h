#pragma once

#include <chrono>
#include <memory>

namespace orbelle {

// A blocking flock with a time limit, which the call itself cannot be given:
// a thread of its own blocks on a duplicate of the descriptor, so that the
// lock it takes is held through the descriptor itself, and the kernel hands
// it over the moment its holder lets go, with no polling. A waiter given up
// before its thread got the lock lets the lock go again as soon as it comes.
class FlockWaiter {
public:
    enum class Outcome { Waiting, Taken, Failed };

    // Starts waiting for an exclusive lock on fd; where no thread can be
    // started the wait has failed at once.
    explicit FlockWaiter(int fd);
    ~FlockWaiter();  // gives up the wait
    FlockWaiter(const FlockWaiter&) = delete;
    FlockWaiter& operator=(const FlockWaiter&) = delete;

    // Waits until the lock is taken, the wait has failed, or the time has
    // come, whichever is first.
    Outcome WaitUntil(std::chrono::steady_clock::time_point until);
    // The flock's errno once the outcome is Failed.
    int Error() const;

private:
    struct Shared;
    // The thread's part.
    static void WaitForTheLock(int copy, const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
};

}  // namespace orbelle
