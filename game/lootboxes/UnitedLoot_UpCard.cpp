#include "game/lootboxes/UnitedLoot_UpCard.h"

#include "game/lootboxes/Loot.h"

namespace game {

UnitedLoot_UpCard::UnitedLoot_UpCard(const Loot& loot) {
    Set(loot);
}

void UnitedLoot_UpCard::Set(const Loot& loot) {
    // Assigning keeps the strings' storage, so a recycled pile allocates nothing for short names.
    upCardImg = loot.itemImg;
    upCardName = loot.itemName;
    upCardType = loot.secondaryType;
    quantity = loot.quantity;
}

}  // namespace game
