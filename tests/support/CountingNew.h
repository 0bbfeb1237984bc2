#pragma once
// Replaces the global allocation functions with counting ones, for programs that must show a
// path allocates nothing. Include it in exactly one source file of a program.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/support/AllocationCount.h"

// Every plain form is replaced, so no block from a library allocator ever reaches our free().
// Out of line, so the compiler never sees a new-expression's memory reach free().
[[gnu::noinline]] void* operator new(std::size_t size) {
    countingnew::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    countingnew::allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    operator delete(p);
}
