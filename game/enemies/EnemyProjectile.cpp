/*
 * Runs a timed straight flight. Init wires a tween, Shoot starts it with a delay, and Launch runs
 * when that delay ends, fixing the start point and the offset that the tween's steps then
 * interpolate. On completion the owner's callback runs first and the object hides after it. Init
 * has to come before Shoot, since it builds the tween.
 */
#include "game/enemies/EnemyProjectile.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/EnemyController.h"

namespace game {

void EnemyProjectile::Init(std::function<void()> onHitArg, float flyTime) {
    transform = &GetTransform();
    if (EnemyController* director = EnemyController::inst.Get())
        GetTransform().SetParent(&director->GetTransform());
    if (muzzleTransform) muzzleFX = muzzleTransform->GetGameObject().GetComponent<engine::ParticleSystem>();
    onHit = std::move(onHitArg);
    tweenFly = TweenValue(flyTime, [this](float p) {
        if (transform) transform->SetPosition(posFrom + posDiff * p);
    });
    tweenFly.onStartDelayComplete = [this] { Launch(); };
    tweenFly.onComplete = [this] {
        if (onHit) onHit();
        GetGameObject().SetActive(false);
    };
    GetGameObject().SetActive(false);
}

void EnemyProjectile::Shoot(float delay) {
    tweenFly.Start(delay);
}

void EnemyProjectile::Launch() {
    GetGameObject().SetActive(true);
    if (muzzleFX) muzzleFX->Play(true);
    // The muzzle is read at launch, not in Shoot, so a muzzle that moves during the delay still
    // gives the right start.
    const engine::Vector3 from = muzzleTransform ? muzzleTransform->Position() : GetTransform().Position();
    GetTransform().SetPosition(from);
    posFrom = from;
    // From a muzzle at (2, 1, 10) the offset is (-2, 1.75, -10), so half way the projectile is at
    // (1, 1.875, 5).
    posDiff = playerHitPoint - from;
    if (shootSound)
        if (SoundPlayer* sound = SoundPlayer::inst)
            sound->PlaySoundFX(shootSound, shootSoundVol, uint8_t{0}, 1.0f);
}

}  // namespace game
