#pragma once
// Small blocks for the world's objects, their components and their component lists. A scene
// builds thousands of each and frees them together, which the general allocator pays for on
// every block (bins sorted and merged again at each start-up); here a freed block goes onto a
// free list of its size class and is handed out again as it is. Blocks come from slabs that
// are kept for the process. Under AddressSanitizer every block is a plain allocation again,
// so a use after free is still caught.
#include <cstddef>

namespace engine {

class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    // `size` is the one the block was allocated with.
    static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace engine
