/*
 * Registers the pool and hands out its transform, or null while none exists.
 */
#include "game/battle/WeaponPool.h"

#include "engine/scene/Transform.h"

namespace game {

void WeaponPool::Init() {
    inst = this;
}

engine::Transform* WeaponPool::Parent() {
    WeaponPool* pool = inst.Get();
    return pool ? &pool->GetTransform() : nullptr;
}

}  // namespace game
