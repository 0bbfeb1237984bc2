#pragma once
// The collider side of a body part: the aim's ray and a splash find it and highlight the part
// it belongs to.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EnemyModule;

class EnemyModuleTrigger : public engine::Behaviour {
public:
    void Highlight(float damagePercent);
    // The centre of the bounds of its first collider, in world space; its position without one.
    engine::Vector3 GetCenterPos() const;

    engine::Ref<EnemyModule> relatedModule;
    bool ignoredBySplashDamage = false;  // a splash never highlights it
};

}  // namespace game
