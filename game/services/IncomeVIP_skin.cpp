/*
 * Fills in the two choices left to this card: the inventory button, looked up at each call, and
 * the upgrade sound.
 */
#include "game/services/IncomeVIP_skin.h"

#include "game/core/SoundPlayer.h"
#include "game/ui/MM_Btn_Inventory.h"

namespace game {

MM_Btn* IncomeVIP_skin::TargetTab() const {
    return MM_Btn_Inventory::inst.Get();
}

void IncomeVIP_skin::PlayShowUpSound() {
    if (SoundPlayer* sound = SoundPlayer::inst.Get()) sound->PlayUpgrade();
}

}  // namespace game
