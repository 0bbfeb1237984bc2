#include "game/battle/WeaponPool.h"

#include "engine/scene/Transform.h"

namespace game {

void WeaponPool::Init() {
    inst = this;
    transform = &GetTransform();
}

}  // namespace game
