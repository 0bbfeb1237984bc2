/*
 * Hands out weak pointers to a token that `life` alone keeps alive.
 */
#include "engine/scene/Object.h"

namespace engine {

Object::~Object() = default;

std::weak_ptr<const char> Object::LifeToken() const {
    if (!life) life = std::allocate_shared<const char>(PoolAllocator<char>{}, '\0');
    return life;
}

}  // namespace engine
