/*
 * Drives position, rotation and scale with three separate looping tweens, each working on its own
 * from/diff pair. A picker, run through onPrepared, reads the channel's current value and stores
 * the way to a new random target around rest; the step lambda then writes from + diff * v. The
 * rest pose must be captured before a tween starts, so both Awake and OnEnable go through SetUp.
 */
#include "game/core/TweenBreatheEffect.h"

#include <utility>

#include "engine/random/Random.h"
#include "game/core/Easing.h"
#include "game/core/Tween.h"

namespace game {

namespace {
float Offset(float range) {
    return range == 0.0f ? 0.0f : engine::Random::Range(-range, range);
}
}  // namespace

void TweenBreatheEffect::Awake() {
    SetUp();
}

void TweenBreatheEffect::OnEnable() {
    SetUp();
    if (!transform) return;
    // The pose is reset before the starts because Start can run a tween's first step inside the
    // call, and the pickers read their start values from the transform.
    transform->localPosition = posStd;
    transform->SetLocalEulerAngles(rotStd);
    transform->localScale = scaleStd;
    tweenPos.Start(StartDelay());
    tweenRot.Start(StartDelay());
    tweenScale.Start(StartDelay());
}

// The step routines run on TweenController, so without Break they would go on moving the disabled
// object.
void TweenBreatheEffect::OnDisable() {
    tweenPos.Break();
    tweenRot.Break();
    tweenScale.Break();
}

void TweenBreatheEffect::SetUp() {
    // Runs once per component: a second pass would take a pose in mid-breath as the rest pose.
    if (transform) return;
    transform = &GetTransform();
    posStd = transform->localPosition;
    rotStd = transform->LocalEulerAngles();
    scaleStd = transform->localScale;
    // The lambdas hold this, so the component must stay at its address while the tweens can run.
    tweenPos = BuildTween([this](float v) { transform->localPosition = posFrom + posDiff * v; },
                          [this] { PickPosTarget(); });
    tweenRot = BuildTween([this](float v) { transform->SetLocalEulerAngles(rotFrom + rotDiff * v); },
                          [this] { PickRotTarget(); });
    tweenScale = BuildTween([this](float v) { transform->localScale = scaleFrom + scaleDiff * v; },
                            [this] { PickScaleTarget(); });
}

TweenValue TweenBreatheEffect::BuildTween(TweenValue::UpdateCallback step,
                                          std::function<void()> picker) const {
    TweenValue t(timeMin, timeMax, std::move(step), &Easing::InOutQuad::inst);
    t.onPrepared = std::move(picker);
    t.looping = Tween::Looping::REPEAT;
    if (!delayOnlyOnStart) {
        t.delayMin = delayMin;
        t.delayMax = delayMax;
    }
    return t;
}

float TweenBreatheEffect::StartDelay() const {
    return delayMin == delayMax ? delayMin : engine::Random::Range(delayMin, delayMax);
}

void TweenBreatheEffect::PickPosTarget() {
    if (!transform) return;
    posFrom = transform->localPosition;
    const float x = Offset(posRange.x);
    const float y = Offset(posRange.y);
    const float z = Offset(posRange.z);
    // The offset is added to rest, not to the current position, so breaths never drift away: with
    // rest 2, offset 0.5 and current 1.8 the difference is 0.7, and v = 1 lands on 2.5.
    posDiff = posStd + engine::Vector3{x, y, z} - posFrom;
}

void TweenBreatheEffect::PickRotTarget() {
    if (!transform) return;
    rotFrom = transform->LocalEulerAngles();
    const float x = Offset(rotRange.x);
    const float y = Offset(rotRange.y);
    const float z = Offset(rotRange.z);
    // Folded as a whole: the engine reports angles in 0..360, so a rest angle near 360 and a
    // current angle just past 0 are a few degrees apart, not a full turn.
    rotDiff = Tween::SimplifyEulerAngles(rotStd + engine::Vector3{x, y, z} - rotFrom);
}

void TweenBreatheEffect::PickScaleTarget() {
    if (!transform) return;
    scaleFrom = transform->localScale;
    engine::Vector3 r;
    if (keepScaleProportions) {
        const float s = Offset(scaleRange.x);
        r = {s, s, s};
    } else {
        const float x = Offset(scaleRange.x);
        const float y = Offset(scaleRange.y);
        const float z = Offset(scaleRange.z);
        r = {x, y, z};
    }
    scaleDiff = scaleStd + r - scaleFrom;
}

}  // namespace game
