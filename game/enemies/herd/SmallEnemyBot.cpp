/*
 * Gives the gunner's attack another look and another arrival. Attack, Shoot and the aim tween come
 * from the ball; the hooks here add the charge effect at the start, the indication near the end of
 * the aim and a different shot sound. The arrival reuses the ball's tweenAppear but drives it with
 * this class's own step and start values.
 */
#include "game/enemies/herd/SmallEnemyBot.h"

#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/enemies/herd/SmallEnemiesHerd.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {

const engine::Prefabs::Kind kKind{"SmallEnemyBot", engine::Prefabs::AddAs<SmallEnemyBot>};

}  // namespace

void SmallEnemyBot::InitKind() {
    MonsterKit::ReadConditions(animator.Get(),
                               {&teaseCondition, &damageCondition, &idleCondition, &chargeAttackCondition, &flyCondition},
                               GetGameObject().name);
    // Reads shootTime, which the constructor has already raised to 5 s, so the aim lasts that long
    // from the first attack.
    BuildGunTweens();
    tweenAppear = TweenValue(0.75f, [this](float v) { AppearStep(v); });
    tweenAppear.tweenEvents = {Tween::Event([this] { Animate(teaseCondition); }, 0.5f)};
}

void SmallEnemyBot::ShowUp() {
    const SmallEnemySeat* seat = seatCurr.Get();
    const engine::Vector3 to = seat ? seat->GetTransform().Position() : transform->Position();
    const SmallEnemiesHerd* owner = herd.Get();
    // The drop starts 1 unit in z before the herd's own depth, or before the seat's when there is
    // no herd.
    const float depth = owner ? owner->GetTransform().Position().z : to.z;
    appearFrom = {engine::Random::Range(-4.0f, 4.0f), 11.0f, depth - 1.0f};
    appearDiff = to - appearFrom;
    // The lean follows the path: with the start at (-2, 11) and the seat at (2, 3) the way is (4,
    // -8), giving a pitch of 80 and a yaw of -40 degrees at full tilt.
    appearRotDiff = {-10.0f * appearDiff.y, -10.0f * appearDiff.x, 0.0f};
    transform->SetPosition(appearFrom);
    transform->localScale = engine::Vector3::Zero();
    tweenAppear.Start();
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing(0.7f);
}

void SmallEnemyBot::AppearStep(float v) {
    const float xy = Easing::OutQuad::inst.Evaluate(v);
    transform->SetPosition({appearFrom.x + appearDiff.x * xy, appearFrom.y + appearDiff.y * xy,
                            appearFrom.z + appearDiff.z * Easing::InQuad::inst.Evaluate(v)});
    const SmallEnemiesHerd* owner = herd.Get();
    // The herd's curve scales the lean over the arrival; without a herd the body stays in its rest
    // pose.
    const float tilt = owner ? owner->curveArcSmooth.Evaluate(v) : 0.0f;
    transform->SetEulerAngles(engine::Vector3{0.0f, kRestYaw, 0.0f} + appearRotDiff * tilt);
    const float s = Easing::OutQuint::inst.Evaluate(v);
    transform->localScale = {s, s, s};
}

void SmallEnemyBot::OnAttackStarted() {
    if (engine::ParticleSystem* fx = chargeFX.Get()) fx->Play(true);
}

void SmallEnemyBot::OnAimAlmostDone() {
    if (engine::ParticleSystem* fx = fireIndicationFX.Get()) fx->Play(true);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySmallEnemyFireIndication();
}

void SmallEnemyBot::PlayShotSound() {
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySmallBotRobotShoot();
}

void SmallEnemyBot::BreakAttack(bool anyway) {
    // The same test as the ball's, made first because the base call clears attackPreparing; it
    // also keeps a refused break from wiping the charge effect.
    if (!anyway && !attackPreparing) return;
    SmallEnemyBall::BreakAttack(true);
    if (engine::ParticleSystem* fx = chargeFX.Get()) {
        fx->Stop(true);
        fx->Clear(true);
    }
}

}  // namespace game
