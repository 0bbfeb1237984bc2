#include "engine/scene/ObjectPool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;  // the default new alignment, so every block keeps it
constexpr std::size_t kLargest = 4096;  // some components carry tables of two kilobytes
constexpr std::size_t kSlab = 64 * 1024;

// The free blocks of a size class are kept in a list of their own rather than linked through
// the blocks: handing one out then reads no cold memory, which a start-up after a teardown,
// taking twelve thousand blocks in a row, would wait on each time.
struct Pool {
    std::array<std::vector<void*>, kLargest / kGrain> freeLists;
    char* bump = nullptr;
    char* bumpEnd = nullptr;
};

// Never destroyed: objects held by other statics may be freed after it would have been.
Pool& ThePool() {
    static Pool& pool = *new Pool;
    return pool;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    Pool& pool = ThePool();
    const std::size_t k = ClassOf(size);
    if (std::vector<void*>& free = pool.freeLists[k]; !free.empty()) {
        void* block = free.back();
        free.pop_back();
        return block;
    }
    const std::size_t bytes = (k + 1) * kGrain;
    if (static_cast<std::size_t>(pool.bumpEnd - pool.bump) < bytes) {
        // The rest of the old slab is too small for this block; it is left unused.
        pool.bump = static_cast<char*>(::operator new(kSlab));
        pool.bumpEnd = pool.bump + kSlab;
    }
    void* block = pool.bump;
    pool.bump += bytes;
    return block;
}

void ObjectPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t k = ClassOf(size);
    // Grows only past the most blocks of this size ever freed at once.
    ThePool().freeLists[k].push_back(block);
}

}  // namespace engine
