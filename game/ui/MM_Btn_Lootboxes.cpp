#include "game/ui/MM_Btn_Lootboxes.h"

#include <algorithm>

#include "game/core/save/PlayerPrefsController.h"

namespace game {

void MM_Btn_Lootboxes::Awake() {
    inst = this;
}

void MM_Btn_Lootboxes::CheckAndStartNotif() {
    if (!buttonEnabled) return;
    badgeCount = 0;
    for (LootBoxType t : {LootBoxType::SIMPLE, LootBoxType::ADVANCED, LootBoxType::ULTRA})
        badgeCount += std::max(0, PlayerPrefsController::GetLootBoxesOfTypeQuantity(t));
    badgePulsing = badgeCount > 0;
}

}  // namespace game
