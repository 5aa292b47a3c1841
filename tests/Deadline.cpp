#include "Deadline.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace orbelle::test {

namespace {

constexpr auto kLimit = std::chrono::seconds(10);

}  // namespace

Deadline::Deadline(std::string what) : what_(std::move(what)), watcher_([this] { Watch(); }) {}

Deadline::~Deadline() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    ended_.notify_one();
    watcher_.join();
}

void Deadline::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ended_.wait_for(lock, kLimit, [this] { return done_; })) return;
    // The hung part cannot be stopped from here, nor the test ended in the
    // test framework's way: the program ends, saying why.
    std::fprintf(stderr, "FAILED: %s: still not over after %lld seconds\n", what_.c_str(),
                 static_cast<long long>(kLimit.count()));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace orbelle::test
