#pragma once
// Keeps its object gently breathing while enabled: position, rotation and scale each wander
// between random targets around the rest pose, one looping tween per channel. Configured by the
// scene and called by no other code; the rest pose is taken once, on creation, so the scene
// sets the object's pose before its first activation. Disabling stops the breath where it is;
// the next enabling puts the object back at rest first.
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenValue.h"

namespace game {

class TweenBreatheEffect : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Transform> transform;
    TweenValue tweenPos;
    TweenValue tweenRot;
    TweenValue tweenScale;
    float timeMin = 1.0f;  // one breath, seconds
    float timeMax = 1.0f;
    float delayMin = 0.0f;  // start delay, and pause between breaths
    float delayMax = 0.0f;
    bool delayOnlyOnStart = false;
    engine::Vector3 posRange;  // half-widths around rest; 0 keeps the axis at rest
    engine::Vector3 rotRange;  // degrees
    engine::Vector3 scaleRange;
    bool keepScaleProportions = true;  // one offset, from scaleRange.x, for all axes
    engine::Vector3 posStd;
    engine::Vector3 rotStd;  // as the engine reports it, 0..360
    engine::Vector3 scaleStd;
    engine::Vector3 posFrom;
    engine::Vector3 posDiff;
    engine::Vector3 rotFrom;
    engine::Vector3 rotDiff;
    engine::Vector3 scaleFrom;
    engine::Vector3 scaleDiff;

private:
    void SetUp();
    TweenValue BuildTween(TweenValue::UpdateCallback step, std::function<void()> picker) const;
    float StartDelay() const;
    void PickPosTarget();
    void PickRotTarget();
    void PickScaleTarget();
};

}  // namespace game
