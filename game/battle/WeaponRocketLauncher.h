#pragma once
// The rocket launcher: one rocket flies to a point ahead of the aim and explodes on a hit, or
// flies on and vanishes; the next rocket slides in near the end of the reload.
#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "game/battle/WeaponFireAbstract.h"

namespace game {

class WeaponRocketLauncher : public WeaponFireAbstract {
public:
    void Init() override;
    void OnGoActive() override;
    float GetOneStrikeDamage() override;
    void Prepare(bool handRight) override;
    void Disable() override;
    void PreparedFire() override {}
    void Fire() override;
    void QuickLoad() override;
    void OnGameOver() override;
    void QuickLoaded();

    engine::Ref<engine::Transform> rocketTransform;
    engine::Ref<engine::Renderer> rocketRenderer;
    engine::AnimationCurve rocketFlyCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::unique_ptr<Easing::Curve> rocketFlyEasing;
    engine::Vector3 rocketPosFrom;
    engine::Vector3 rocketPosDiff;
    engine::Vector3 rocketRotFrom;
    engine::Vector3 rocketRotDiff;
    bool rocketFlyStageOne = true;
    TweenValue tweenRocketFly;
    float rocketLoadTime = 0.15f;
    TweenValue tweenRocketLoad;
    engine::Ref<engine::ParticleSystem> particles;

private:
    void OnRocketArrived();
    void ShowRocket(bool shown);
    engine::Routine ReloadAfterGameOver();
};

}  // namespace game
