#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>

#include <poll.h>
#include <unistd.h>

namespace orbelle {

// Writes every byte to the descriptor, however many calls it takes; returns
// the error that stopped it, or 0. On a descriptor that does not block (a
// pipe, a device), it waits for room at most longestStall at a time and then
// gives up with ETIMEDOUT: a reader that stopped reading cannot hold the run.
inline int WriteAll(int fd, std::span<const std::uint8_t> bytes,
                    std::chrono::milliseconds longestStall = std::chrono::milliseconds::zero()) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && errno == EAGAIN) {
            pollfd room{fd, POLLOUT, 0};
            int ready;
            do { ready = ::poll(&room, 1, int(longestStall.count())); } while (ready < 0 && errno == EINTR);
            if (ready < 0) return errno;
            if (ready == 0) return ETIMEDOUT;
            continue;
        }
        if (written < 0) return errno;
        if (written == 0) return EIO;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace orbelle
