#pragma once
// The lizard king's weak point: its health follows the boss's health fraction as it was before
// each hit, and a weak point of several pieces sheds them as the boss weakens.
#include "game/monsters/bosses/BossWeakPoint.h"

namespace game {

class LizardKing_WeakPoint : public BossWeakPoint {
public:
    LizardKing_WeakPoint() { keepsOutlineColor = true; }
    void TossAway(bool silent) override;

protected:
    uint8_t AfterHit(float healthFractionBefore) override;
};

}  // namespace game
