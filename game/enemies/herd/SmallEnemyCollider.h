#pragma once
// The aim trigger of a herd's small enemy: the aim highlights the small enemy through it like a
// body part through its trigger.
#include "engine/scene/Ref.h"
#include "game/enemies/EnemyModuleTrigger.h"

namespace game {

class SmallEnemyAbstract;

class SmallEnemyCollider : public EnemyModuleTrigger {
public:
    void Init(SmallEnemyAbstract* owner);
    void Highlight(float damagePercent) override;

    engine::Ref<SmallEnemyAbstract> smallEnemy;
};

}  // namespace game
