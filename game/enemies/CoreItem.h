#pragma once
// One flying core of the battle cores pool. Shown, it waits its turn in the drop, pops out of
// the broken part to a point in front of the camera, then flies into the HUD cores counter,
// which it counts up by one on landing. The cores were stored when they dropped: a core only
// animates, and once shown it always lands, also after the fight has ended. Its tweens are
// built once, so a reused core allocates nothing.
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Easing;

class CoreItem : public engine::Behaviour {
public:
    void Awake() override;

    // Caches the parts and builds the tweens; nothing once done.
    void CheckInit();
    // Starts the flight after delayCount × 0.15 s; both points are in the parent's space.
    void Show(int delayCount, engine::Vector3 spawnPos, engine::Vector3 posMedian);

    static constexpr float kFlightTime = 0.681f;   // each of the two stages
    static constexpr float kSpinTime = 1.681f;     // one turn of the spin
    static constexpr float kDelayPerCore = 0.15f;  // stagger within a drop

    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::Transform> outerTransform;
    engine::Ref<engine::ParticleSystem> shineFX;
    std::vector<engine::Ref<engine::ParticleSystem>> collectFXs;
    engine::AnimationCurve outerRotYCurve;  // over the spin phase; read from −0.25 to 1.5
    TweenValue tweenOuterRotate;
    bool rotAxis = false;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;
    const Easing* easingPosXY = nullptr;
    const Easing* easingPosZ = nullptr;
    const Easing* easingScale = nullptr;
    bool flyFirstStage = false;
    bool active = false;
    TweenValue tweenCollect;

private:
    void OnStageBegins();
    void OnCollectStep(float p);
    void OnStageEnd();
    void OnSpinStep(float t);
    void Land();
};

}  // namespace game
