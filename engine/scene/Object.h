#pragma once
// Base of everything the world owns (objects and components). It carries the life token
// that weak references watch, so a reference to a destroyed object reads as empty.
#include <cstddef>
#include <memory>
#include <new>
#include <string>

#include "engine/scene/PoolAllocator.h"

namespace engine {

class Object {
public:
    Object() = default;
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Objects and components come from the pool: a scene makes thousands and frees them
    // together. An over-aligned kind goes to the general allocator.
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ObjectPool::Free(p, size); }
    static void* operator new(std::size_t size, std::align_val_t a) { return ::operator new(size, a); }
    static void operator delete(void* p, std::size_t, std::align_val_t a) noexcept {
        ::operator delete(p, a);
    }

    // Shared with every Ref to this object; it expires when the object is deleted. Made when
    // the first Ref asks for it: most objects and components are never referenced, and a
    // token each was a fifth of a scene's allocations.
    std::weak_ptr<const char> LifeToken() const;
    // True between Destroy() and the end of the frame that carries it out.
    bool IsDestroyPending() const { return destroyPending; }

private:
    friend class World;
    friend class GameObject;
    mutable std::shared_ptr<const char> life;
    bool destroyPending = false;
};

}  // namespace engine
