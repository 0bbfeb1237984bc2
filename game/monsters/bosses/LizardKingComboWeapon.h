#pragma once
// The weapon of the lizard king's blows: its shot is the blow's hit, of its own kind; its glow
// shows only the highest of its effects.
#include "game/monsters/bosses/EnemyBossWeaponAbstract.h"

namespace game {

class LizardKingComboWeapon : public EnemyBossWeaponAbstract {
public:
    void Shot() override;
    void BreakAttack() override { PlayEffect(false); }
    void PlayEffect(bool state) override;
};

}  // namespace game
