#pragma once
// The guarantee of one box type: a countdown of boxes at whose end a preannounced item drops
// at a fixed rarity. Its shop consults it once per opened box. The countdown and the chosen
// base item are saved and survive restarts; the preview copy is made afresh in every run.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/core/MyList.h"
#include "game/core/save/LootBoxType.h"

namespace game {

class EquipItem;
class Loot;

class LootGuaranteeItem : public engine::Behaviour {
public:
    // Loads or starts the countdown and makes sure the preview of the chosen item exists.
    void CheckAndPrepareGuarantee();
    // Counts one box down; the guaranteed item when the countdown is over, else nothing.
    MyList<Loot*>* TryGetGuarantee();
    // An early reset when a drop table gave the guaranteed base at its rarity or better.
    void CheckIfTheSameItem(const EquipItem* lootedItem);

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    int rarLvl = 1;
    int steps = 10;
    int stepsLeft = 0;
    engine::Ref<EquipItem> guarantItem;
    std::vector<EquipmentSpec> specs;
    std::string itemSprite;

private:
    void MakePreview(int uid);
    void PrepareSpecs();
};

}  // namespace game
