#include "engine/scene/ObjectPool.h"

#include <cstring>
#include <new>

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
struct FreeList {
    void** blocks = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

struct Pool {
    FreeList freeLists[kLargest / kGrain];
    char* bump = nullptr;
    char* bumpEnd = nullptr;
};

// Plain data, set up before any code runs and never torn down: objects held by other statics
// may be freed after it would have been destroyed, and no call has to ask whether it exists.
constinit Pool thePool;

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

// Grows only past the most blocks of this size ever freed at once.
void Grow(FreeList& list) {
    const std::size_t capacity = list.capacity ? list.capacity * 2 : 64;
    auto** blocks = static_cast<void**>(::operator new(capacity * sizeof(void*)));
    if (list.size) std::memcpy(blocks, list.blocks, list.size * sizeof(void*));
    ::operator delete(list.blocks);
    list.blocks = blocks;
    list.capacity = capacity;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t k = ClassOf(size);
    if (FreeList& free = thePool.freeLists[k]; free.size) {
        void* block = free.blocks[--free.size];
        // A scene is built from a few sizes taken again and again, and each block is written as
        // soon as it is handed out: the next one of this size, and the list further on, are
        // fetched now, while this one is being filled.
        if (free.size) __builtin_prefetch(free.blocks[free.size - 1], 1);
        if (free.size > 8) __builtin_prefetch(&free.blocks[free.size - 9]);
        return block;
    }
    const std::size_t bytes = (k + 1) * kGrain;
    if (static_cast<std::size_t>(thePool.bumpEnd - thePool.bump) < bytes) {
        // The rest of the old slab is too small for this block; it is left unused.
        thePool.bump = static_cast<char*>(::operator new(kSlab));
        thePool.bumpEnd = thePool.bump + kSlab;
    }
    void* block = thePool.bump;
    thePool.bump += bytes;
    return block;
}

void ObjectPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeList& free = thePool.freeLists[ClassOf(size)];
    if (free.size == free.capacity) Grow(free);
    free.blocks[free.size++] = block;
}

}  // namespace engine
