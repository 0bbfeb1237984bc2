#pragma once
// The parking place of weapons not in a hand and of flying projectiles. The combat controller
// readies it at start-up, before any equipment is used.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
}

namespace game {

class WeaponPool : public engine::Behaviour {
public:
    void Init();

    static inline engine::Ref<WeaponPool> inst;
    static inline engine::Ref<engine::Transform> transform;
};

}  // namespace game
