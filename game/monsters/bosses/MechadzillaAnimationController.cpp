/*
 * Drives the boss's animator triggers and passes the clips' events on to the boss. Bind registers
 * a handler for each event name, and the handlers reach the boss through _enemyBossAbstract, doing
 * nothing if it is not there. The tail strike works differently: its trigger starts the clip,
 * while a routine times the sound, the hit and the end of the attack.
 */
#include "game/monsters/bosses/MechadzillaAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/resources/Prefabs.h"
#include "game/core/SoundPlayer.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"

namespace game {

namespace {
const engine::Prefabs::Kind kKind{"MechadzillaAnimationController",
                                  engine::Prefabs::AddAs<MechadzillaAnimationController>};
}  // namespace

int MechadzillaAnimationController::tailStrike = engine::Animator::StringToHash("TailBlow");
int MechadzillaAnimationController::fire = engine::Animator::StringToHash("Fire");

void MechadzillaAnimationController::Arrive() {
    // Undoes Deact, which switches the animator off; it has to be on again before the base starts
    // the arrival.
    if (_animator) _animator->SetEnabled(true);
    BossAnimationController::Arrive();
}

void MechadzillaAnimationController::EndAttack() {
    engine::Log::Info("_END ATTACK");
    BossAnimationController::EndAttack();
}

void MechadzillaAnimationController::TailStrike() {
    SetTrigger(tailStrike);
    StartRoutine(TailStrikeCoroutine());
}

void MechadzillaAnimationController::FireBreath() {
    SetTrigger(fire);
}

void MechadzillaAnimationController::Deact() {
    if (_animator) _animator->SetEnabled(false);
}

engine::Routine MechadzillaAnimationController::TailStrikeCoroutine() {
    // The waits add up: the swing sounds at 82/60 s (about 1.37), the hit lands at 107/60 s (about
    // 1.78) and the attack ends at 200/60 s (about 3.33). A change to one wait shifts every later
    // step.
    co_await engine::WaitSeconds{TAIL_SWING_TIME};
    if (SoundPlayer* sound = SoundPlayer::inst) sound->PlayWzhooh(1.6f, 0.75f);
    co_await engine::WaitSeconds{TAIL_HIT_TIME};
    if (EnemyBossAbstract* boss = _enemyBossAbstract.Get()) boss->DamageFromTailStrike();
    co_await engine::WaitSeconds{TAIL_END_TIME};
    EndAttack();
}

void MechadzillaAnimationController::Bind() {
    BossAnimationController::Bind();
    using K = EnemyBossAttackType;
    OnCall("ShotFromGun", [](BossAnimationController& c) {
        if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->ShotFromWeapon(K::ChargedUnavoidable);
    });
    OnCall("DamageFromFireBreath", [](BossAnimationController& c) {
        if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->DamageFromFire();
    });
    OnCall("StartPlayFireBreatheEffects", [](BossAnimationController& c) {
        if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->PlayWeaponEffects(K::FireBreath, true);
    });
    OnCall("StopPlayFireBreatheEffects", [](BossAnimationController& c) {
        if (EnemyBossAbstract* b = c._enemyBossAbstract.Get()) b->PlayWeaponEffects(K::FireBreath, false);
    });
    // The cast is valid only while this handler runs on a MechadzillaAnimationController, the
    // class whose Bind registers it.
    OnCall("Deact", [](BossAnimationController& c) { static_cast<MechadzillaAnimationController&>(c).Deact(); });
}

}  // namespace game
