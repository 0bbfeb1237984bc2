#pragma once
// The plain shield. Its block is the combat controller's table; at the fight's start it hands
// the controller its defence and, as the block's reload in seconds, its Energy spec as stored.
#include "game/battle/Equip_Shield.h"

namespace game {

class Shield0 : public Equip_Shield {
public:
    void OnLevelStart() override;
};

}  // namespace game
