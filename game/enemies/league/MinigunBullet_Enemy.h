#pragma once
// One pooled bullet of the league robot's minigun: made once when the gun is set up and reused
// for every burst. Its flight waits its turn in the burst (its index times the fire delay),
// then flies 2.5 units forward in 0.15 s; its end is the hit.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyWeapon_Minigun;

class MinigunBullet_Enemy : public engine::Behaviour {
public:
    void Init(EnemyWeapon_Minigun* minigun, float delay, engine::Transform* spawnTransform, bool lastBullet);
    void Fire();
    void Disable();
    // Only a bullet still waiting for its turn is stopped; one in the air lands.
    void BreakFlyTween();

    engine::Ref<EnemyWeapon_Minigun> minigun;
    engine::Ref<engine::Transform> spawnTransform;
    float spawnPosRange = 0.44f;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    bool flyStageOne = false;
    TweenValue tweenFly;
    bool lastBullet = false;
    float flyDelay = 0.0f;  // seconds after the burst's start

private:
    void Launch();
};

}  // namespace game
