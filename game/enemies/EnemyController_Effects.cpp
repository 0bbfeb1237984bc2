// The effects enemies share, hosted by the director: the charge auras of heavy attacks, the
// ring under a boss-level enemy and the marker over the core-boosted body part.
#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Tween.h"
#include "game/enemies/CoreTargetHint.h"
#include "game/enemies/EnemyController.h"

namespace game {

// Starts, moves and stops particle effects that are attached to or follow a body transform. The
// charge aura is parented to its target, while the boss ring and the core marker stay unparented
// here and are moved towards or onto a remembered parent. PlayBossAura stores the ring's parent
// and scale range for its tweens, and OnAngryCircleEffectStep moves the ring. PlayCoreBoostedPE
// sets a flag and a parent that Update follows until StopCoreBoostedPE clears the flag.
void EnemyController::PlayParts(const std::vector<engine::ParticleSystem*>& parts) {
    for (engine::ParticleSystem* p : parts)
        if (p) p->Play(false);
}

void EnemyController::StopParts(const std::vector<engine::ParticleSystem*>& parts, bool clear) {
    for (engine::ParticleSystem* p : parts) {
        if (!p) continue;
        p->Stop(false);
        if (clear) p->Clear(false);
    }
}

void EnemyController::ClearEffects() {
    tween_AngryCircle_effect.Break();
    StopParts(chargeAuraPunchParts, true);
    StopParts(bossAuraParts, true);
    StopParts(angryCircleParts, true);
}

void EnemyController::PlayChargeAura(bool play, engine::Transform* parentTo,
                                     const TransformValues& transformValues, bool punch) {
    // Stopping ignores punch and halts both auras, so the caller need not remember which one it
    // started.
    if (!play) {
        StopParts(chargeAuraPunchParts, false);
        StopParts(chargeAuraFireParts, false);
        return;
    }
    engine::Transform* aura = punch ? chargeAuraPunchTransform.Get() : chargeAuraFireTransform.Get();
    if (aura) {
        // Parent first: the local values below are relative to the new parent.
        aura->SetParent(parentTo, false);
        aura->localPosition = transformValues.position;
        aura->SetLocalEulerAngles(transformValues.rotation);
        aura->localScale = transformValues.scale;
    }
    PlayParts(punch ? chargeAuraPunchParts : chargeAuraFireParts);
}

void EnemyController::PlayBossAura(bool play, engine::Transform* parentTo) {
    engine::Transform* ring = angryCircleTransform.Get();
    if (play) {
        angryCircleParent = parentTo;
        angryCircleShowing = true;
        angryCircleScaleFrom = engine::Vector3::Zero();
        // Start plus difference is the end scale, so the ring grows from zero to its standard
        // size.
        angryCircleScaleDiff = angryCircleScaleStd;
        tween_angryCircle_show.Start();
        tween_AngryCircle_effect.Start();
        PlayParts(angryCircleParts);
        return;
    }
    angryCircleShowing = false;
    // Hiding starts from the present scale, so a ring stopped while still growing at 0.5 shrinks
    // from 0.5 instead of jumping to full size first.
    angryCircleScaleFrom = ring ? ring->localScale : engine::Vector3::Zero();
    angryCircleScaleDiff = engine::Vector3::Zero() - angryCircleScaleFrom;
    tween_angryCircle_show.Start();
    StopParts(angryCircleParts, false);
}

void EnemyController::OnAngryCircleEffectStep() {
    engine::Transform* ring = angryCircleTransform.Get();
    const engine::Transform* parent = angryCircleParent.Get();
    if (!ring || !parent) return;
    // The share of the remaining distance covered in this step: 0.04 for a 0.02 s frame. The clamp
    // keeps a frame longer than half a second from overshooting the parent. Height is set to 0,
    // whatever the parent's height.
    const float c = std::clamp(2.0f * engine::Time::DeltaTime(), 0.0f, 1.0f);
    const engine::Vector3 at = ring->Position();
    const engine::Vector3 target = parent->Position();
    ring->SetPosition({at.x + (target.x - at.x) * c, 0.0f, at.z + (target.z - at.z) * c});
}

void EnemyController::PlayCoreBoostedPE(engine::Transform* parentTransform) {
    coreBoostedPE_active = true;
    coreBoostedPE_parent = parentTransform;
    if (coreBoostedPE_transform && parentTransform)
        coreBoostedPE_transform->SetPosition(parentTransform->Position());
    // Under an inactive parent the marker stays off for now; the flag and parent are already set,
    // so Update shows it once the parent becomes active.
    if (parentTransform && parentTransform->GetGameObject().ActiveInHierarchy() && coreBoostedPE_go) {
        coreBoostedPE_go->SetActive(true);
        if (CoreTargetHint* hint = CoreTargetHint::inst.Get()) hint->Show();
    }
    tweenCoreAura.Start();
}

void EnemyController::StopCoreBoostedPE() {
    // With the flag still set, Update would switch the marker back on.
    coreBoostedPE_active = false;
    if (coreBoostedPE_go) coreBoostedPE_go->SetActive(false);
    tweenCoreAura.Break();
    if (CoreTargetHint* hint = CoreTargetHint::inst.Get()) hint->Hide();
}

void EnemyController::Update() {
    if (!coreBoostedPE_active) return;
    const engine::Transform* parent = coreBoostedPE_parent.Get();
    if (!parent) return;
    if (coreBoostedPE_transform) coreBoostedPE_transform->SetPosition(parent->Position());
    // The limiter is asked first, so the particle system is checked, and restarted if it has died
    // out, only when the limiter allows it.
    if (Tween::AllowLimitedAction(lastTimeCoreBoostedFX_checked, 3.0f) && coreBoostedPE &&
        !coreBoostedPE->IsAlive(true))
        coreBoostedPE->Play(true);
    engine::GameObject* marker = coreBoostedPE_go.Get();
    // Testing the marker's own state makes Show run on the switch to active, not on every frame.
    if (marker && !marker->ActiveSelf() && parent->GetGameObject().ActiveInHierarchy()) {
        marker->SetActive(true);
        if (CoreTargetHint* hint = CoreTargetHint::inst.Get()) hint->Show();
    }
}

}  // namespace game
