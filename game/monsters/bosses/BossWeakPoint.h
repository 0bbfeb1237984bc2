#pragma once
// What both bosses' weak points share: a body part that, when hit, writes its boss's damage
// factor for the hit (the square of its hit factor), plays its hit effects, and breaks off at
// the boss's knock-out. The boss's damage path reaches it only through its body parts.
#include "game/enemies/EnemyModule.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class EnemyBossAbstract;

class BossWeakPoint : public EnemyModule {
public:
    void UnHighlight() override;
    uint8_t HitHighlighted(float damage) override;
    void UpdateOutlineColor(float percent) override;
    void TossAway(bool silent) override;
    void CheckBreak();

    engine::Ref<engine::ParticleSystem> blinkPE;
    engine::Ref<engine::GameObject> blinkGO;
    engine::Ref<engine::ParticleSystem> damagePE;
    engine::Ref<engine::ParticleSystem> destroyPE;
    engine::Ref<EnemyBossAbstract> boss;

protected:
    // After the shared part of the hit: the lizard king's weak point follows its boss's health.
    virtual uint8_t AfterHit(float healthFractionBefore) = 0;
    // Stores the colour as outlineColor (the lizard king's).
    bool keepsOutlineColor = false;
};

}  // namespace game
