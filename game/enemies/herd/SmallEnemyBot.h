#pragma once
// The blaster kind of small enemy: it drops in from above, and attacks like the ball but with a
// long charge shown by its charge effect and a fire indication just before the shot.
#include "game/enemies/herd/SmallEnemyBall.h"

namespace game {

class SmallEnemyBot : public SmallEnemyBall {
public:
    SmallEnemyBot() { shootTime = 5.0f; }

    void ShowUp() override;
    void BreakAttack(bool anyway) override;

    int chargeAttackCondition = 0;
    engine::Ref<engine::ParticleSystem> chargeFX;
    engine::Ref<engine::ParticleSystem> fireIndicationFX;

protected:
    void InitKind() override;
    int& AttackCondition() override { return chargeAttackCondition; }
    void OnAttackStarted() override;
    void OnAimAlmostDone() override;
    void PlayShotSound() override;

private:
    void AppearStep(float v);

    engine::Vector3 appearFrom;
    engine::Vector3 appearDiff;
    engine::Vector3 appearRotDiff;
};

}  // namespace game
