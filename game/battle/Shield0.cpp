/*
 * Connects this shield to the player controller, and each method does nothing while there is no
 * controller.
 */
#include "game/battle/Shield0.h"

#include "game/battle/PlayerController.h"

namespace game {

void Shield0::SelectThisEquip() {
    if (PlayerController* player = PlayerController::inst.Get()) player->SetShield(this);
}

void Shield0::Unselect() {
    PlayerController* player = PlayerController::inst.Get();
    // The slot is emptied only while it still holds this shield, so a late Unselect cannot remove
    // its successor.
    if (player && player->shieldSelected == this) player->SetShield(nullptr);
}

void Shield0::OnLevelStart() {
    if (PlayerController* player = PlayerController::inst.Get())
        player->SetShieldDefaultParams(Spec(EquipmentSpecCompareType::Defense) / DAMAGE_DISPLAY_SCALE,
                                       Spec(EquipmentSpecCompareType::Energy));
}

}  // namespace game
