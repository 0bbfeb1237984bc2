#pragma once
// The parking place of weapons not in a hand and of flying projectiles.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class WeaponPool : public engine::Behaviour {
public:
    // Before any equipment is used.
    void Init();
    // The pool's transform; null before Init or after the pool is gone.
    static engine::Transform* Parent();

    static inline engine::Ref<WeaponPool> inst;
};

}  // namespace game
