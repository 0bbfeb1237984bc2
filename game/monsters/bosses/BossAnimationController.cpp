/*
 * Raises animator triggers when the boss asks for a state or an attack, and leads the clips'
 * events back to the boss and its sound manager. The boss thus learns from the clip itself when a
 * blow lands, when effects start and when an attack is over. Bind makes these connections, and the
 * references to boss and sound are looked up as each event fires. The animator has to be set
 * before Bind, since without one no receiver is registered.
 */
#include "game/monsters/bosses/BossAnimationController.h"

#include "engine/animation/Animator.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "game/monsters/bosses/EnemySoundManagerAbstract.h"

namespace game {

// The strings have to match the animator's trigger names exactly; the spelling of the members does
// not matter to it.
int BossAnimationController::Appear = engine::Animator::StringToHash("Appear");
int BossAnimationController::TakeDamge = engine::Animator::StringToHash("TakeDamage");
int BossAnimationController::Block = engine::Animator::StringToHash("Block");
int BossAnimationController::Dodge = engine::Animator::StringToHash("Dodge");
int BossAnimationController::TeaseTrigger = engine::Animator::StringToHash("Tease");
int BossAnimationController::ComboAttackTrigger = engine::Animator::StringToHash("ComboAttack");
int BossAnimationController::ContinuingAttackTrigger = engine::Animator::StringToHash("ContinuingAttack");
int BossAnimationController::CounterAttackTrigger = engine::Animator::StringToHash("CounterAttack");
int BossAnimationController::Charge = engine::Animator::StringToHash("Charge");
int BossAnimationController::UnavoidableAttackTrigger = engine::Animator::StringToHash("UnavoidableAttack");
int BossAnimationController::KnockoutTrigger = engine::Animator::StringToHash("Knockout");
int BossAnimationController::Stun = engine::Animator::StringToHash("Stun");

void BossAnimationController::SetTrigger(int id) {
    // Without an animator the request is dropped silently, and no clip runs to send its closing
    // event.
    if (_animator) _animator->SetTrigger(id);
}

void BossAnimationController::Arrive() { SetTrigger(Appear); }
void BossAnimationController::OnTakeDamage() { SetTrigger(TakeDamge); }
void BossAnimationController::Knockout() { SetTrigger(KnockoutTrigger); }
void BossAnimationController::Stunned() { SetTrigger(Stun); }
void BossAnimationController::Tease() { SetTrigger(TeaseTrigger); }
void BossAnimationController::Blocking() { SetTrigger(Block); }
void BossAnimationController::Dodging() { SetTrigger(Dodge); }
void BossAnimationController::ComboAttack() { SetTrigger(ComboAttackTrigger); }
void BossAnimationController::ContinuingAttack() { SetTrigger(ContinuingAttackTrigger); }
void BossAnimationController::StartCharge() { SetTrigger(Charge); }
void BossAnimationController::UnavoidableAttack() { SetTrigger(UnavoidableAttackTrigger); }
void BossAnimationController::CounterAttack() { SetTrigger(CounterAttackTrigger); }

void BossAnimationController::AbortAttack() {
    if (!_animator) return;
    // Clears requests still pending, so an aborted attack cannot begin late. The triggers for
    // hits, stun, block and knock-out are left alone, because those may be what follows the abort.
    for (int id : {ContinuingAttackTrigger, ComboAttackTrigger, CounterAttackTrigger, Charge, UnavoidableAttackTrigger})
        _animator->ResetTrigger(id);
}

void BossAnimationController::EndAttack() {
    if (EnemyBossAbstract* boss = _enemyBossAbstract.Get()) boss->EndAttack();
}

void BossAnimationController::On(const char* event, void (BossAnimationController::*call)()) {
    // The call goes through a member pointer, so an override in a boss's own controller is the one
    // that runs.
    OnCall(event, [call](BossAnimationController& c) { (c.*call)(); });
}

void BossAnimationController::Bind() {
    using Boss = EnemyBossAbstract;
    using Sound = EnemySoundManagerAbstract;
    // Wraps a boss method as an event handler. The handler keeps the method and not the boss, so a
    // boss assigned after Bind is still found and a missing one makes the event do nothing.
    auto boss = [](void (Boss::*call)()) {
        return [call](BossAnimationController& c) {
            if (Boss* b = c._enemyBossAbstract.Get()) (b->*call)();
        };
    };
    auto sound = [](void (Sound::*call)()) {
        return [call](BossAnimationController& c) {
            if (Sound* s = c._enemySound.Get()) (s->*call)();
        };
    };
    // Fixes the attack kind and the on or off state at binding time, since these clip events are
    // told apart by name alone.
    auto effects = [](EnemyBossAttackType kind, bool state) {
        return [kind, state](BossAnimationController& c) {
            if (Boss* b = c._enemyBossAbstract.Get()) b->PlayWeaponEffects(kind, state);
        };
    };
    // The states named by these five events each hold back the boss's next action while they last,
    // so a clip lacking its event can keep the boss idle.
    OnCall("EndTakeDamage", boss(&Boss::EndTakeDamage));
    OnCall("EndBlock", boss(&Boss::EndBlock));
    OnCall("EndDodge", boss(&Boss::EndDodge));
    OnCall("EndStun", boss(&Boss::EndStun));
    OnCall("StopTease", boss(&Boss::StopTease));
    // Goes through this controller's own virtual method rather than straight to the boss, so a
    // derived controller can add to the end of an attack.
    On("EndAttack", &BossAnimationController::EndAttack);
    OnCall("TeasingSound", sound(&Sound::Tease));
    OnCall("DamageFromContinuingAttack", boss(&Boss::DamageFromContinuingAttack));
    using K = EnemyBossAttackType;
    // Effects come in start and stop pairs; both halves must name the same kind, or the weapon is
    // told to stop something other than what it started.
    OnCall("StartPlayContinuingEffects", effects(K::Continuing, true));
    OnCall("StopPlayContinuingEffects", effects(K::Continuing, false));
    OnCall("StartPlayChargingEffects", effects(K::ChargedUnavoidable, true));
    OnCall("StopPlayChargingEffects", effects(K::ChargedUnavoidable, false));
    OnCall("StartPlayComboEffects", effects(K::Combo, true));
    OnCall("StopPlayComboEffects", effects(K::Combo, false));
    // The counter attack shows the combo attack's effects.
    OnCall("StartPlayCounterEffects", effects(K::Combo, true));
    OnCall("StopPlayCounterEffects", effects(K::Combo, false));
}

}  // namespace game
