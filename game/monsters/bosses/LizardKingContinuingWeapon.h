#pragma once
// The weapon of the lizard king's continuing attack: each shot restarts its effects.
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

namespace game {

class LizardKingContinuingWeapon : public EnemyBossWeaponAbstract {
public:
    void Shot() override { PlayEffect(true); }
    void BreakAttack() override { PlayEffect(false); }
    void PlayEffect(bool state) override;
};

}  // namespace game
