#include "HeapCounter.h"

#include <atomic>
#include <malloc.h>

// glibc's own allocator, under the names it exports for wrappers like this.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Counted(void* block) {
    if (block == nullptr) return nullptr;
    const std::size_t now = inUse += malloc_usable_size(block);
    std::size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return block;
}

void Uncount(void* block) {
    if (block != nullptr) inUse -= malloc_usable_size(block);
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) { return Counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return Counted(__libc_calloc(count, size)); }
void free(void* block) {
    Uncount(block);
    __libc_free(block);
}
void* realloc(void* block, std::size_t size) {
    Uncount(block);
    void* moved = __libc_realloc(block, size);
    if (moved == nullptr && size != 0 && block != nullptr) return Counted(block), nullptr;
    return Counted(moved);
}
}

namespace orbelle::bench {

std::size_t HeapInUse() { return inUse; }
void ResetHeapPeak() { peak = inUse.load(); }
std::size_t HeapPeak() { return peak; }

}  // namespace orbelle::bench
