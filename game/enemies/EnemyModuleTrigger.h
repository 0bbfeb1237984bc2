#pragma once
// The colliders through which the player's aim finds a body part. The aim highlights the part
// through its trigger, measures splash distances to the trigger's centre and skips triggers
// of parts that ignore splash hits.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyCollider.h"

namespace engine {
class Collider;
}

namespace game {

class EnemyModule;

class EnemyModuleTrigger : public EnemyCollider {
public:
    // Takes the trigger's own colliders when none are authored and switches them off.
    void Init(EnemyModule* relatedModule);
    void Enable();
    void Disable();
    virtual void Highlight(float damagePercent);
    // The centre of the bounds of the first collider; the object's position without one.
    engine::Vector3 GetCenterPos() const;

    engine::Ref<EnemyModule> relatedModule;
    std::vector<engine::Ref<engine::Collider>> colliders;
    bool ignoredBySplashDamage = false;

private:
    void SetCollidersEnabled(bool enabled);
};

}  // namespace game
