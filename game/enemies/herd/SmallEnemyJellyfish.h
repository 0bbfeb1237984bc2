#pragma once
// The melee kind of small enemy: it appears at its seat by growing out of a vertical line, and
// attacks by lunging at the player and flying back to its seat, one tween of two 1 s cycles.
#include "engine/math/Vector3.h"
#include "game/core/TweenValue.h"
#include "game/enemies/herd/SmallEnemyAbstract.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class SmallEnemyJellyfish : public SmallEnemyAbstract {
public:
    SmallEnemyJellyfish() { smallEnemyType = SmallEnemyType::MELEE; }

    void ShowUp() override;
    void Attack() override;
    void BreakAttack(bool anyway) override;

    int swingAttackCondition = 0;
    engine::Vector3 scaleFrom{0.0f, 1.0f, 0.0f};
    engine::Vector3 scaleDiff{1.0f, 0.0f, 1.0f};
    TweenValue tweenAppear;
    TweenValue tweenAttack;
    TweenValue tweenBreakAttack;
    engine::Ref<engine::ParticleSystem> teleportFX;

protected:
    void InitKind() override;

private:
    void AttackStep(float v);
    void OnLungeEnd();
    void BreakStep(float v);
    void StartMove(engine::Vector3 to, engine::Vector3 toEuler);

    bool returning = false;
    engine::Vector3 movePosFrom;
    engine::Vector3 movePosDiff;
    engine::Vector3 moveRotFrom;
    engine::Vector3 moveRotDiff;
};

}  // namespace game
