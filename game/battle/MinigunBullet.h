#pragma once
// One pooled minigun bullet: waits its delay at the muzzle, flies to a point around the aim,
// tests the hit on arrival and, missing, flies on ten times as far while shrinking away. One
// tween serves both stages.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/TweenValue.h"

namespace game {

class WeaponMinigun;

class MinigunBullet : public engine::Behaviour {
public:
    void Init(WeaponMinigun* minigun, float damage, float splashRadius, float delay,
              engine::Transform* spawnTransform);
    void Fire();
    void Disable();
    // Only a bullet still waiting its delay stays at the muzzle; one in flight flies on.
    void BreakFlyTween();
    void UpdateDamage(float d) { damage = d; }
    void UpdateDelay(float d) { tweenFly.SetDelay(d); }

    static constexpr float kFlyTime = 0.15f;

    engine::Ref<WeaponMinigun> minigun;
    float damage = 0.0f;
    float splashRadius = 0.0f;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    bool flyStageOne = true;
    bool prepared = false;
    TweenValue tweenFly;
    engine::Ref<engine::Transform> spawnTransform;
    float spawnPosRange = 0.44f;

private:
    void OnDelayPassed();
    void FlyStep(float v);
    void OnArrived();
};

}  // namespace game
