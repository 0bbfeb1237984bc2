#pragma once
// The player's own robot portrait on the matchmaking screen, in the outfits the player wears.
#include "game/meta/PvpRobotLooks.h"

namespace game {

class PvpRealPlayerRobotView : public PvpRobotLooks {
public:
    void Prepare();
};

}  // namespace game
