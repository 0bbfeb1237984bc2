#pragma once
// The lizard king's animation controller: its short attack, and the clips' events of its
// weapons (spawn and shot per attack kind) and of its sounds.
#include "game/monsters/bosses/BossAnimationController.h"

namespace game {

class LizardKingAnimationController : public BossAnimationController {
public:
    void Bind() override;
    // The charging sound starts here as well as in the boss: both in one step, one sound.
    void StartCharge() override;
    void ShortAttack() override;

    static int ShortAttackTrigger;
};

}  // namespace game
