#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace orbelle {

// A vector with this allocator leaves new elements of trivial types
// uninitialised when it is given no value for them (vector(n), resize(n)),
// so that a buffer written in full right after is not cleared first.
// Elements given a value (vector(n, 0)) get it as usual.
template <class T>
struct DefaultInitAllocator {
    using value_type = T;

    DefaultInitAllocator() = default;
    template <class U>
    constexpr explicit(false) DefaultInitAllocator(const DefaultInitAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) { return std::allocator<T>{}.allocate(count); }
    void deallocate(T* block, std::size_t count) noexcept {
        std::allocator<T>{}.deallocate(block, count);
    }

    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        std::construct_at(at, std::forward<Args>(args)...);
    }

    template <class U>
    bool operator==(const DefaultInitAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

}  // namespace orbelle
