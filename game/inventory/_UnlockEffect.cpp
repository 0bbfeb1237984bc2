/*
 * Places one shared lock picture with its particles over a target and animates it once for each
 * call of Fire. Init records the lock's colour and scale and builds the tween, so it has to run
 * before Fire, which moves the object, tilts the lock and starts the run.
 */
#include "game/inventory/_UnlockEffect.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"

namespace game {

void _UnlockEffect::Awake() {
    inst = this;
}

void _UnlockEffect::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void _UnlockEffect::Init() {
    inst = this;
    if (!particles) particles = GetComponentInChildren<engine::ParticleSystem>(true);
    if (lock_img) {
        lockColor = lock_img->color;
        lock_rt = lock_img->GetComponent<engine::RectTransform>();
        lockScaleStd = lock_img->GetTransform().localScale.y;
        lock_img->GetGameObject().SetActive(false);
    }
    lockEffect = TweenValue(lockEffectTime, [this](float v) {
        if (!lock_img) return;
        engine::Color c = lockColor;
        c.a = curve_alpha.Length() == 0 ? 1.0f - v : curve_alpha.Evaluate(v);
        lock_img->color = c;
        // Only the height follows the elastic curve, which overshoots 1 before it settles, and
        // that makes the lock wobble.
        lock_img->GetTransform().localScale = {lockScaleStd, lockScaleStd * Easing::OutElastic::inst.Evaluate(v),
                                               1.0f};
    });
    lockEffect.onComplete = [this] {
        if (lock_img) lock_img->GetGameObject().SetActive(false);
    };
}

void _UnlockEffect::Fire(engine::Transform* t) {
    if (!t) return;
    engine::Transform& self = GetTransform();
    self.SetParent(t, false);
    self.SetAsLastSibling();
    self.localPosition = engine::Vector3::Zero();
    self.localScale = {scale, scale, scale};
    if (lock_img) {
        lock_img->GetGameObject().SetActive(true);
        // The tilt is drawn anew for each run, between -12 and 12 degrees with the default
        // lockMaxDeclin.
        lock_img->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(-lockMaxDeclin, lockMaxDeclin)});
    }
    lockEffect.Start();
    if (particles) particles->Play();
    if (SoundPlayer::inst) SoundPlayer::inst->PlayRegisterCashSound();
}

}  // namespace game
