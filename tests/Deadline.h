#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace orbelle::test {

// Guards a part of a test that a fault would make wait for ever (a lock
// never released, a pipe opened to wait for its other end): if the part has
// not ended within ten seconds of the guard's start, the test program ends
// at once with a failure that says what hung, instead of at ctest's limit
// minutes later with none. Ten seconds is far more than any guarded part
// takes, under a sanitizer too.
class Deadline {
public:
    // what: the part guarded, as the failure tells it.
    explicit Deadline(std::string what);
    ~Deadline();  // the part has ended
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    void Watch();

    std::string what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread watcher_;
};

}  // namespace orbelle::test
