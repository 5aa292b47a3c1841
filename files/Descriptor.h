#pragma once

#include <utility>

#include <unistd.h>

namespace orbelle {

// Closes the descriptor on every way out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closing can be the first moment a delayed write error shows.
    int Release() { int result = ::close(fd_); fd_ = -1; return result; }

private:
    int fd_;
};

}  // namespace orbelle
