#pragma once
// One pile of equal items of an opening (same base, rarity and level), for the reveal. The
// items are owned already; the pile keeps the first instance and counts the rest.
#include "engine/scene/Ref.h"

namespace game {

class EquipItem;
class Loot;

class UnitedLoot_EquipItem {
public:
    explicit UnitedLoot_EquipItem(const Loot& loot);
    void Set(const Loot& loot);

    engine::Ref<EquipItem> equipItem;
    int quantity = 0;
};

}  // namespace game
