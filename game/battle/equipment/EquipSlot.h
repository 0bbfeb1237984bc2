#pragma once
// One of the robot's five equipment slots in the inventory screen. It remembers and saves
// which owned instance it holds, links that instance to the robot-side component of its base
// (the component that fights with it), and shows the item's picture, rarity, level and
// badges. Its selection changes only through CheckClickedItem and the repair in Prepare.
#include <utility>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/TransformValues.h"
#include "game/core/TweenValue.h"
#include "game/core/save/EquipSlotType.h"

namespace game {

class AbstractEquipment;
class EquipItem;

class EquipSlot : public engine::Behaviour {
public:
    using ItemID = std::pair<int, int>;

    // Once, from the slots controller: takes up the saved selection; the slot ends hidden.
    void Init();
    // On every show and after every change: repairs a selection whose instance is gone and
    // refreshes the look.
    void Prepare();
    // Equips clickedItem here, or unequips it when the slot holds this very instance.
    void CheckClickedItem(EquipItem* clickedItem, bool withFX, bool withSFX);
    // Saves the selection and selects or unselects the linked component.
    void ApplyEquip(bool select, bool withFX, bool withSFX);
    bool HasUpgradeableItem() const;
    bool NotEmpty() const { return selectedItemID_tuple.first >= 0; }
    void DisableNewItemNotification();
    // After the held item changed rarity or was seen.
    void RenewItemData(EquipItem* item);
    void OnItemUpgrade();
    void UpdateItemLvlTxt();

    EquipSlotType equipSlotType = EquipSlotType::HAND_R;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::GameObject> go_emptyParent;
    engine::Ref<engine::GameObject> go_itemParent;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> selectedImg;
    engine::Ref<engine::RectTransform> rt_selectedImg;
    ItemID selectedItemID_tuple{-1, 0};
    engine::Ref<EquipItem> selectedItem;
    engine::Ref<AbstractEquipment> itemAbstractEquipment;
    TransformValues cameraStdPos;
    engine::Ref<engine::GameObject> go_notification_newItem;
    engine::Ref<engine::GameObject> go_notification_lvlUp;
    engine::Ref<engine::Text> text_itemLvl;
    TweenValue tween_onItemApply;
    engine::Ref<engine::Button> button;

private:
    void LinkComponent(EquipItem* item);
    void PlayApplyPulse();
    void RefreshTotalDamage();
};

}  // namespace game
