/*
 * Drives a shake from one tween whose steps write position, rotation and scale together. CheckInit
 * records the rest pose and wires the tween, Shake measures how far the object is from rest and
 * starts it, and ShakeStep computes each pose afresh from the rest pose. Because steps never add
 * to the previous pose, errors do not build up over repeated shakes.
 */
#include "game/core/Shaker.h"

#include "engine/scene/GameObject.h"
#include "game/core/Tween.h"

namespace game {

namespace {
constexpr float kDefaultShakeTime = 0.75f;
}  // namespace

void Shaker::Awake() {
    CheckInit();
}

void Shaker::CheckInit() {
    // Running the set-up again in the middle of a shake would record a displaced pose as the rest
    // pose.
    if (inited) return;
    inited = true;
    if (!transform) transform = &GetTransform();
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    // The getters read through transform and rectTransform, so both references have to be filled
    // in before this.
    posStd = GetPos();
    rotStd = GetRot();
    scaleStd = GetScale();
    easing = std::make_unique<Easing::Curve>(curve);
    tweenShaking = TweenValue(kDefaultShakeTime, [this](float val) { ShakeStep(val); });
    // The axis directions are drawn when the tween prepares, not at each step, so they hold steady
    // between draws.
    tweenShaking.onPrepared = [this] { RandomizeParams(); };
    tweenShaking.timeMin = timeMin;
    tweenShaking.timeMax = timeMax;
}

void Shaker::Shake(float force, float time) {
    if (force == 0.0f) return;
    // Shake may be called before Awake, and the offsets below need the recorded rest pose.
    CheckInit();
    shakingForce = overallMultiplier * force;

    // The correction is the offset from rest, not the pose itself: with a non-zero rest pose
    // the pose would add the whole rest value again at the start of the shake.
    const engine::Vector3 pos = GetPos();
    correctionPosRequired = !(pos == posStd);
    if (correctionPosRequired) correctionPos = pos - posStd;
    const engine::Vector3 rot = GetRot();
    correctionRotRequired = !(rot == rotStd);
    // Two folded angles can differ by more than half a turn, as 179 - (-179) = 358, so the
    // difference is simplified before it is blended out.
    if (correctionRotRequired) correctionRot = Tween::SimplifyEulerAngles(rot - rotStd);
    const engine::Vector3 scale = GetScale();
    correctionScaleRequired = !(scale == scaleStd);
    if (correctionScaleRequired) correctionScale = scale - scaleStd;

    tweenShaking.SetTime(time < 0.0f ? kDefaultShakeTime : time);
    tweenShaking.Start();
}

void Shaker::RandomizeParams() {
    dirX = Tween::RandomBoolean();
    dirY = Tween::RandomBoolean();
    dirZ = Tween::RandomBoolean();
}

void Shaker::ShakeStep(float val) {
    const float c = easing ? easing->Evaluate(val) : 0.0f;
    // One curve value serves the three axes, each with its own sign. With c = 0.5, dirY false, a y
    // multiplier of 2 and a force of 3, y moves by -3.
    const engine::Vector3 signedC{dirX ? c : -c, dirY ? c : -c, dirZ ? c : -c};
    const float fade = 1.0f - val;
    using engine::Vector3;
    newPos = posStd + Vector3::Scale(posOffsetMultiplier, signedC) * shakingForce;
    // An object that starts 2 units from rest still gets 1.5 of them at val 0.25 and none at val
    // 1.
    if (usePosCorrection && correctionPosRequired) newPos += correctionPos * fade;
    newRot = rotStd + Vector3::Scale(signedC, rotOffsetMultiplier) * shakingForce;
    if (useRotCorrection && correctionRotRequired) newRot += correctionRot * fade;
    newScale = scaleStd + Vector3::Scale(signedC, scaleOffsetMultiplier) * shakingForce;
    if (useScaleCorrection && correctionScaleRequired) newScale += correctionScale * fade;
    SetPos(newPos);
    SetRot(newRot);
    SetScale(newScale);
}

engine::Transform* Shaker::Target() const {
    // In interface mode a missing element yields null with no fallback to transform, so rotation
    // and scale are left alone.
    if (useRectTransform) return rectTransform ? &rectTransform->GetTransform() : nullptr;
    return transform.Get();
}

engine::Vector3 Shaker::GetPos() const {
    if (useRectTransform) {
        if (!rectTransform) return {};
        const engine::Vector2 p = rectTransform->anchoredPosition;
        return {p.x, p.y, 0.0f};
    }
    return transform ? transform->localPosition : engine::Vector3{};
}

engine::Vector3 Shaker::GetRot() const {
    const engine::Transform* t = Target();
    return t ? Tween::GetRotation(*t, engine::Space::Self) : engine::Vector3{};
}

engine::Vector3 Shaker::GetScale() const {
    const engine::Transform* t = Target();
    // The neutral scale is one, where the neutral position and rotation are zero.
    return t ? t->localScale : engine::Vector3::One();
}

void Shaker::SetPos(engine::Vector3 pos) {
    if (useRectTransform) {
        // The z component is dropped, matching GetPos, which reports it as 0.
        if (rectTransform) rectTransform->anchoredPosition = {pos.x, pos.y};
        return;
    }
    if (transform) transform->localPosition = pos;
}

void Shaker::SetRot(engine::Vector3 rot) {
    if (engine::Transform* t = Target()) t->SetLocalEulerAngles(rot);
}

void Shaker::SetScale(engine::Vector3 scale) {
    if (engine::Transform* t = Target()) t->localScale = scale;
}

}  // namespace game
