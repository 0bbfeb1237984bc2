#pragma once
// The lizard king's spat poison: it only flies and vanishes on arrival.
#include "game/monsters/bosses/BossMissile.h"

namespace game {

class PoisonPrefab : public BossMissile {
public:
    void Explosion() override { StartRoutine(RemoveAfter(0.2f)); }
};

}  // namespace game
