#pragma once
// The mecha monster's weak point: it sets the hit's factor but keeps its own health, so it
// breaks off only at the knock-out.
#include "game/monsters/bosses/BossWeakPoint.h"

namespace game {

class Mechadzilla_WeakPoint : public BossWeakPoint {
protected:
    uint8_t AfterHit(float /*healthFractionBefore*/) override { return HIT_ON; }
};

}  // namespace game
