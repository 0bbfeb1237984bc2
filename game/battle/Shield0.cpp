#include "game/battle/Shield0.h"

#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"

namespace game {

void Shield0::OnLevelStart() {
    PlayerController* player = PlayerController::inst.Get();
    if (!player) return;
    const float reload = equipItem ? equipItem->GetSpecValue(EquipmentSpec::CompareType::Energy) : -1.0f;
    player->SetShieldDefaultParams(GetDefense(), reload);
}

}  // namespace game
