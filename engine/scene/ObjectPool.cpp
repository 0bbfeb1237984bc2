#include "engine/scene/ObjectPool.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;  // the default new alignment, so every block keeps it
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kLargest / kGrain> freeLists{};
    char* bump = nullptr;
    char* bumpEnd = nullptr;
};

Pool& ThePool() {
    static Pool pool;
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
    if (FreeBlock* block = pool.freeLists[k]) {
        pool.freeLists[k] = block->next;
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
        ::operator delete(block, size);
        return;
    }
    Pool& pool = ThePool();
    const std::size_t k = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.freeLists[k];
    pool.freeLists[k] = freed;
}

}  // namespace engine
