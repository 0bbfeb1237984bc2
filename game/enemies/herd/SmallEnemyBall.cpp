/*
 * Moves a gunner through its arrival and its shot with tweens. One two-cycle tween carries the
 * whole attack: the first cycle turns the body to the player, the repeat calls Shoot, which points
 * the same tween back to the rest pose, and completion reports the end of the attack. The
 * projectile flies on a tween of its own, so the blow lands whether or not the body has finished
 * turning. Aiming, turning back and breaking off share rotAimFrom and rotAimTo, so each must set
 * both before its tween runs.
 */
#include "game/enemies/herd/SmallEnemyBall.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {

const engine::Prefabs::Kind kKind{"SmallEnemyBall", engine::Prefabs::AddAs<SmallEnemyBall>};

}  // namespace

void SmallEnemyBall::InitKind() {
    MonsterKit::ReadConditions(animator.Get(),
                               {&teaseCondition, &damageCondition, &idleCondition, &AttackCondition(), &flyCondition},
                               GetGameObject().name);
    BuildGunTweens();
    tweenAppear = TweenValue(0.75f, [this](float v) { AppearStep(v); });
    tweenAppear.tweenEvents = {Tween::Event([this] { Animate(idleCondition); }, 0.7f)};
}

void SmallEnemyBall::BuildGunTweens() {
    if (engine::GameObject* shot = projectile_go.Get()) {
        projectileTransform = &shot->GetTransform();
        // Under the herd the projectile no longer follows the shooter's own moves and turns, which
        // would bend its straight flight.
        if (SmallEnemiesHerd* owner = herd.Get()) projectileTransform->SetParent(&owner->GetTransform(), true);
        shot->SetActive(false);
    }
    // Two cycles: the aim, then (after the shot) the turn back.
    tweenAim = TweenValue(shootTime, [this](float v) {
        transform->SetRotation(engine::Quaternion::Slerp(rotAimFrom, rotAimTo, v));
    }, &Easing::OutQuad::inst);
    tweenAim.looping = Tween::Looping::REPEAT;
    tweenAim.timesRepeat = 2;
    tweenAim.onRepeat = [this] { Shoot(); };
    tweenAim.onComplete = [this] { OnAttackComplete(); };
    tweenAim.tweenEvents = {Tween::Event(
        [this] {
            // The event comes up in both cycles; Shoot has cleared the flag by the second, so the
            // signal is given before the shot and not again on the turn back.
            if (attackPreparing) OnAimAlmostDone();
        },
        0.95f)};
    tweenProjectile = TweenValue(1.0f, [this](float v) {
        if (projectileTransform) projectileTransform->SetPosition(projPosFrom + projPosDiff * v);
    });
    tweenProjectile.onComplete = [this] {
        StrikePlayer();
        if (engine::GameObject* shot = projectile_go.Get()) shot->SetActive(false);
    };
    tweenRestoreRotOnAttackBreak = TweenValue(0.5f, [this](float v) {
        transform->SetRotation(engine::Quaternion::Slerp(rotAimFrom, rotAimTo, v));
    }, &Easing::InOutQuad::inst);
}

void SmallEnemyBall::ShowUp() {
    const SmallEnemySeat* seat = seatCurr.Get();
    appearTo = seat ? seat->GetTransform().Position() : transform->Position();
    // The start shares the seat's x, so the roll runs only in height and depth, from 4 units along
    // z.
    appearFrom = {appearTo.x, 0.4f, appearTo.z + 4.0f};
    transform->SetPosition(appearFrom);
    transform->localScale = engine::Vector3::Zero();
    tweenAppear.Start();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(0.7f);
}

void SmallEnemyBall::AppearStep(float v) {
    // Without keys in the curve the height rises evenly with v.
    const float y = curveAppearY.Length() > 0 ? curveAppearY.Evaluate(v) : v;
    transform->SetPosition({appearTo.x, appearFrom.y + (appearTo.y - appearFrom.y) * y,
                            appearFrom.z + (appearTo.z - appearFrom.z) * Easing::InOutQuad::inst.Evaluate(v)});
    // The pitch unwinds from -520 degrees to 0, fastest at first: at v = 0.5 OutQuad gives 0.75,
    // which leaves -130.
    transform->SetEulerAngles({-520.0f + 520.0f * Easing::OutQuad::inst.Evaluate(v), kRestYaw, 0.0f});
    const float s = Easing::OutQuint::inst.Evaluate(v);
    transform->localScale = {s, s, s};
}

void SmallEnemyBall::Attack() {
    Animate(AttackCondition());
    OnAttackStarted();
    rotAimFrom = transform->Rotation();
    const engine::Vector3 toPlayer = kPlayerPoint - transform->Position();
    // On the player's point itself there is no direction to look in, so the present rotation is
    // kept.
    rotAimTo = toPlayer.Magnitude() > 0.0f ? engine::Quaternion::LookRotation(toPlayer) : rotAimFrom;
    // Needed for each attack, because Shoot leaves the tween at the 0.5 s of the turn back.
    tweenAim.SetTime(shootTime);
    tweenAim.Start();
}

void SmallEnemyBall::Shoot() {
    // From here an unforced BreakAttack is refused, so the turn back can run to its end.
    attackPreparing = false;
    if (engine::ParticleSystem* fx = muzzleFX.Get()) fx->Play(true);
    const engine::Transform* barrel = barrelTransform.Get();
    projPosFrom = barrel ? barrel->Position() : transform->Position();
    projPosDiff = kPlayerPoint - projPosFrom;
    if (engine::GameObject* shot = projectile_go.Get()) {
        shot->SetActive(true);
        shot->GetTransform().SetPosition(projPosFrom);
    }
    // The time grows with the distance, which keeps the speed constant: 8 units take 8 * 0.01875 =
    // 0.15 s.
    tweenProjectile.SetTime(projPosDiff.Magnitude() * kProjectileTimePerUnit);
    tweenProjectile.Start();
    PlayShotSound();
    rotAimFrom = transform->Rotation();
    rotAimTo = engine::Quaternion::Euler(0.0f, kRestYaw, 0.0f);
    tweenAim.SetTime(0.5f);
}

void SmallEnemyBall::PlayShotSound() {
    SoundPlayer* sound = SoundPlayer::inst;
    if (!sound) return;
    if (shootClip)
        sound->PlaySoundFX(shootClip, 1.0f);
    else
        sound->PlayPistolShoot();
}

void SmallEnemyBall::BreakAttack(bool anyway) {
    // Unless forced, only an attack that has not fired yet is broken off. The projectile's tween
    // is left alone here, so a forced break after the shot does not stop the flight.
    if (!anyway && !attackPreparing) return;
    attackPreparing = false;
    attacking = false;
    tweenAim.Break();
    rotAimFrom = transform->Rotation();
    rotAimTo = engine::Quaternion::Euler(0.0f, kRestYaw, 0.0f);
    tweenRestoreRotOnAttackBreak.Start();
}

}  // namespace game
