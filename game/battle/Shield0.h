#pragma once
// The plain shield: its blocking arithmetic lives in the combat controller, which it gives its
// defence and its block reload time (the Energy spec, in seconds) at the fight's start.
#include "game/battle/Equip_Shield.h"

namespace game {

class Shield0 : public Equip_Shield {
public:
    // Hands itself to the combat controller as the energy shield does, so a shield equipped in
    // the menu blocks in the very next fight.
    void SelectThisEquip() override;
    void Unselect() override;
    void OnLevelStart() override;
};

}  // namespace game
