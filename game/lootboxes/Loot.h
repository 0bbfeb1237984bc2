#pragma once
// One granted reward: its kind, a secondary kind (the card kind for upgrade cards), a
// quantity and, for equipment, the item granted.
#include <string>

#include "engine/scene/Ref.h"
#include "game/lootboxes/LootType.h"

namespace game {

class EquipItem;

class Loot {
public:
    Loot(LootType lootType, int secondaryType);

    LootType lootType = LootType::EQUIP;
    int secondaryType = 0;
    int quantity = 1;
    engine::Ref<EquipItem> lootedItem;
    std::string itemImg;   // the picture shown for it (card loot: the card kind's)
    std::string itemName;  // card loot: the card kind's display name
};

}  // namespace game
