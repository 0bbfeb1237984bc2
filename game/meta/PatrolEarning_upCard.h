#pragma once
// The patrol's upgrade cards of one kind; the count is the cards.
#include "game/battle/equipment/EquipType.h"
#include "game/meta/PatrolEarning.h"

namespace game {

class PatrolEarning_upCard : public PatrolEarning {
public:
    void Claim() override;

    EquipType equipTypeUpCard = EquipType::WEAPON_MEELE;
};

}  // namespace game
