#pragma once
// One equipment item card: either an authored template (one per base item, held by the
// pools and never initialised) or an owned instance made from it. An instance is identified
// by (base id, sub id); its level, rarity, spec levels, paid amount and new-item flag live in
// the save store, and a sub id of 0 or below shares the base item's keys. Weapons, shields and
// armour read its numbers through GetSpecValue; the inventory, loot and merge create, show
// and change items through the pools and the slots.
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DeferredPart.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/equipment/EquipType.h"
#include "game/battle/equipment/EquipmentSpec.h"
#include "game/battle/equipment/EquipmentSpecRef.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"

namespace game {

class AbstractEquipment;
class EquipSlot;

class EquipItem : public engine::Behaviour {
public:
    using ItemID = std::pair<int, int>;  // (Item_Unique_ID, sub id)

    int UniqueID() const { return Item_Unique_ID; }

    int currUpgradeLevel() const { return currLevel_; }
    // Stores and saves the level, and refreshes the labels that show it.
    void SetCurrUpgradeLevel(int value);
    void UpdateLvlTxt();
    int currRarityLevel() const { return rarityLevel_; }
    // Stores and saves the rarity and shows its background; the specs and the pools' indexes
    // are the merge's to update.
    void SetCurrRarityLevel(int value);
    bool isWeapon() const { return static_cast<int>(equipType) < static_cast<int>(EquipType::SHIELD); }

    // Once on each new copy, by the pools.
    void Init(EquipType eqType, int subID, int basePrefabID);
    bool IsUnlocked() const { return paidAmount >= Price; }
    // Refreshes the card's badges and whether it can be clicked.
    void Prepare(bool deactUnseen);

    // The first spec of that kind, or none.
    EquipmentSpec* GetSpec(EquipmentSpec::CompareType type);
    // The same, held by its place, for what outlives a reassignment of the specs or the item.
    EquipmentSpecRef GetSpecRef(EquipmentSpec::CompareType type);
    EquipmentSpecRef SpecRef(size_t index) { return {*this, upgradeableSpecs, index}; }
    // That spec's current value; -1 when the item has no spec of that kind.
    float GetSpecValue(EquipmentSpec::CompareType type) const;

    std::string GetRarityLvlName(bool getNext) const;
    engine::Color GetRarityColor(bool getNext) const;
    std::string GetRaritySprite(bool getNext) const;

    // Same instance: both parts of the tuple are equal. A missing item is never equal.
    bool Equals(const EquipItem& other) const { return itemID_tuple == other.itemID_tuple; }
    bool Equals(const EquipItem* other) const { return other && Equals(*other); }

    // The authored part of a card, as a copy of the card takes it.
    void CopyAuthoredFrom(const EquipItem& from);

    static constexpr float time_showUp = 0.18f;

    int Item_Unique_ID = 0;
    ItemID itemID_tuple{0, 0};
    std::string itemName;
    int Price = -1;
    bool twoHandsWeapon = false;
    engine::Ref<AbstractEquipment> equipment;
    // A template's equipment that waits for its first need: building it sets `equipment`, which
    // the pools then initialise. Copies never take it.
    engine::DeferredPart equipmentPart{"an item's equipment"};
    std::vector<TransformValues> camSpecifiedPositions;  // empty: none
    std::vector<EquipmentSpec> upgradeableSpecs;
    int currLevel_ = 0;
    int rarityLevel_ = 0;
    engine::Ref<engine::GameObject> mergeUnavailableNotif;
    engine::Ref<engine::GameObject> selectedInSlotNotif;
    engine::Ref<EquipSlot> selectedInSlot;
    EquipType equipType = EquipType::WEAPON_MEELE;
    int paidAmount = 0;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::RectTransform> rt_imgEquip;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_equip;
    engine::Ref<engine::GameObject> go_lvlText;
    engine::Ref<engine::Text> lvlText;
    engine::Ref<engine::GameObject> go_notificationUpgradeAvailable;
    engine::Ref<engine::RectTransform> rt_notificationUpgradeAvailable;
    engine::Ref<engine::GameObject> go_notificationNewItem;
    engine::Ref<engine::Button> btn_itemClickedBtn;
    TweenValue tweenShowUp;
    int basePrefabID_inList = -1;

private:
    void OnCardClicked();
    // A decoration copied from its template, last under the card.
    engine::GameObject* AddDecoration(const engine::Ref<engine::GameObject>& decorationTemplate);
};

}  // namespace game
