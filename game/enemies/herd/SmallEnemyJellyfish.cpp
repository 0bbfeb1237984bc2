/*
 * Moves a melee enemy by tweens between its seat and the player. StartMove records each leg's
 * start and way, and AttackStep and BreakStep only interpolate along it. An attack is one tween of
 * two cycles: the lunge, then at the repeat OnLungeEnd strikes and sets up the flight back.
 * Because all legs share the same four vectors, a break must stop the attack tween before it
 * records its own way home.
 */
#include "game/enemies/herd/SmallEnemyJellyfish.h"

#include "engine/render/ParticleSystem.h"
#include "engine/resources/Prefabs.h"
#include "engine/scene/GameObject.h"
#include "game/core/SoundPlayer.h"
#include "game/core/Tween.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/herd/SmallEnemySeat.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/monsters/MonsterKit.h"

namespace game {

namespace {

const engine::Prefabs::Kind kKind{"SmallEnemyJellyfish", engine::Prefabs::AddAs<SmallEnemyJellyfish>};

// Borrows the easing of the player-like enemy when the director has one, else linear. ShowUp asks
// again at each arrival, so a changed easing is picked up.
const Easing* TeleportEasing() {
    const EnemyController* director = EnemyController::inst.Get();
    const PlayerEnemy* robot = director ? director->enemyPlayer.Get() : nullptr;
    if (robot && robot->teleportEasing) return robot->teleportEasing.get();
    return &Easing::Linear::inst;
}

}  // namespace

void SmallEnemyJellyfish::InitKind() {
    MonsterKit::ReadConditions(animator.Get(),
                               {&teaseCondition, &damageCondition, &idleCondition, &swingAttackCondition, &flyCondition},
                               GetGameObject().name);
    // Only width and depth grow, the height stays 1: at v = 0.5 the scale is (0.5, 1, 0.5).
    tweenAppear = TweenValue(0.5f, [this](float v) { transform->localScale = scaleFrom + scaleDiff * v; });
    tweenAppear.tweenEvents = {Tween::Event([this] { Animate(teaseCondition); }, 0.5f)};
    // The lunge, then the way back: two cycles of one tween.
    tweenAttack = TweenValue(1.0f, [this](float v) { AttackStep(v); });
    tweenAttack.looping = Tween::Looping::REPEAT;
    tweenAttack.timesRepeat = 2;
    tweenAttack.onRepeat = [this] { OnLungeEnd(); };
    tweenAttack.onComplete = [this] { OnAttackComplete(); };
    tweenAttack.tweenEvents = {Tween::Event(
        [this] {
            // The way back passes this event too, but OnLungeEnd has cleared the flag, so only the
            // lunge swishes.
            if (!attackPreparing) return;
            if (SoundPlayer* sound = SoundPlayer::inst) sound->PlaySwing();
        },
        5.0f / 6.0f)};
    tweenBreakAttack = TweenValue(0.5f, [this](float v) { BreakStep(v); });
    // The spring that Attack switched off comes back only when the body has reached the end of its
    // way home.
    tweenBreakAttack.onComplete = [this] { springToTarget = true; };
}

void SmallEnemyJellyfish::ShowUp() {
    if (const SmallEnemySeat* seat = seatCurr.Get()) transform->SetPosition(seat->GetTransform().Position());
    transform->SetEulerAngles(engine::Vector3::Zero());
    transform->localScale = scaleFrom;
    tweenAppear.easing = TeleportEasing();
    tweenAppear.Start();
    if (engine::ParticleSystem* fx = teleportFX.Get()) fx->Play(true);
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayTeleport(0.7f);
}

// Measures from the present pose, so a leg begun in mid-flight starts without a jump; step 0 is
// that pose and step 1 the target position.
void SmallEnemyJellyfish::StartMove(engine::Vector3 to, engine::Vector3 toEuler) {
    movePosFrom = transform->Position();
    movePosDiff = to - movePosFrom;
    moveRotFrom = Tween::SimplifyEulerAngles(transform->EulerAngles());
    moveRotDiff = Tween::SimplifyEulerAngles(toEuler - moveRotFrom);
}

void SmallEnemyJellyfish::Attack() {
    Animate(swingAttackCondition);
    springToTarget = false;
    const engine::Vector3 p = transform->Position();
    // The lunge closes in on the middle: x and the height above 3.5 shrink to a third, so from (3,
    // 5) it ends at (1, 4), always at depth 4.3.
    StartMove({p.x / 3.0f, 3.5f + (p.y - 3.5f) / 3.0f, 4.3f}, {-25.0f, 0.0f, 0.0f});
    returning = false;
    tweenAttack.Start();
}

void SmallEnemyJellyfish::AttackStep(float v) {
    // Each cycle has its own easing, the lunge speeding up into the blow and the return soft at
    // both ends, so it is applied here and not by the tween.
    const float e = returning ? Easing::InOutQuad::inst.Evaluate(v) : Easing::InCubic::inst.Evaluate(v);
    transform->SetPosition(movePosFrom + movePosDiff * e);
    transform->SetEulerAngles(moveRotFrom + moveRotDiff * e);
}

void SmallEnemyJellyfish::OnLungeEnd() {
    attackPreparing = false;
    StrikePlayer();
    const SmallEnemySeat* seat = seatCurr.Get();
    // The seat is looked up now, so a changed seat is honoured. Without one, movePosFrom still
    // holds the lunge's start, passed by value before StartMove overwrites it.
    StartMove(seat ? seat->GetTransform().Position() : movePosFrom, engine::Vector3::Zero());
    returning = true;
}

void SmallEnemyJellyfish::BreakAttack(bool anyway) {
    // After the blow only a forced break goes through; otherwise the flight back ends the attack.
    if (!anyway && !attackPreparing) return;
    attackPreparing = false;
    attacking = false;
    tweenAttack.Break();
    const SmallEnemySeat* seat = seatCurr.Get();
    StartMove(seat ? seat->GetTransform().Position() : transform->Position(), engine::Vector3::Zero());
    tweenBreakAttack.Start();
}

void SmallEnemyJellyfish::BreakStep(float v) {
    const float e = Easing::OutQuad::inst.Evaluate(v);
    transform->SetPosition(movePosFrom + movePosDiff * e);
    transform->SetEulerAngles(moveRotFrom + moveRotDiff * e);
}

}  // namespace game
