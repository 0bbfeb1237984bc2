#pragma once
// What both bosses' animation controllers share: each turns the boss's requests into triggers
// on its animator and the events of the clips into calls back into the boss and its sound
// manager. The triggers' ids are hashed once per program. A boss's own controller adds its
// own events and triggers.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EnemyBossAbstract;
class EnemySoundManagerAbstract;

class BossAnimationController : public engine::Behaviour {
public:
    // Registers the clips' events on the animator; once, from the boss's Init.
    virtual void Bind();

    virtual void Arrive();
    void OnTakeDamage();
    void Knockout();
    void Stunned();
    void Tease();
    void Blocking();
    void Dodging();
    void ComboAttack();
    void ContinuingAttack();
    virtual void StartCharge();
    void UnavoidableAttack();
    void CounterAttack();
    void AbortAttack();
    // The attacks only one boss has.
    virtual void ShortAttack() {}
    virtual void TailStrike() {}
    virtual void FireBreath() {}
    virtual void EndAttack();

    static int Appear;
    static int TakeDamge;
    static int Block;
    static int Dodge;
    static int TeaseTrigger;
    static int ComboAttackTrigger;
    static int ContinuingAttackTrigger;
    static int CounterAttackTrigger;
    static int Charge;
    static int UnavoidableAttackTrigger;
    static int KnockoutTrigger;
    static int Stun;

    engine::Ref<engine::Animator> _animator;
    engine::Ref<EnemyBossAbstract> _enemyBossAbstract;
    engine::Ref<EnemySoundManagerAbstract> _enemySound;

protected:
    void SetTrigger(int id);
    // The receiver goes quiet with this controller.
    void On(const char* event, void (BossAnimationController::*call)());
    template <class F>
    void OnCall(const char* event, F call) {
        if (engine::Animator* a = _animator.Get())
            a->AddEventReceiver(event, *this, [this, call](const engine::AnimationEvent&) { call(*this); });
    }
};

}  // namespace game
