/*
 * Copies the looted item and its quantity out of a loot record, at construction or again through
 * Set.
 */
#include "game/lootboxes/UnitedLoot_EquipItem.h"

#include "game/battle/equipment/EquipItem.h"
#include "game/lootboxes/Loot.h"

namespace game {

UnitedLoot_EquipItem::UnitedLoot_EquipItem(const Loot& loot) {
    Set(loot);
}

void UnitedLoot_EquipItem::Set(const Loot& loot) {
    equipItem = loot.lootedItem;
    quantity = loot.quantity;
}

}  // namespace game
