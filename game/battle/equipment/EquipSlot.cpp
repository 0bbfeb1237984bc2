/*
 * Ties three views of one selection together: the saved id pair, the live item card and the
 * robot-side component that fights with it. Init loads the pair and looks up its card,
 * CheckClickedItem changes it, ApplyEquip writes it to the store and tells the component, and
 * Prepare brings card, component and pictures back in line with the pair. The pair leads: a
 * negative first id means an empty slot, whatever the other references still hold. The lookups go
 * through EquipTypePoolsController, so its instances have to exist before a saved selection can
 * find its card.
 */
#include "game/battle/equipment/EquipSlot.h"

#include <string>

#include "engine/log/Log.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/UpgradeFX.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
std::string TupleText(std::pair<int, int> tuple) {
    return "(" + std::to_string(tuple.first) + ", " + std::to_string(tuple.second) + ")";
}
}  // namespace

void EquipSlot::Init() {
    rt = GetComponent<engine::RectTransform>();
    if (img_bg) button = img_bg->GetComponent<engine::Button>();
    if (button) {
        button->onClick = [this] {
            // The controller and the held item are read at click time, so the handler follows
            // later changes of selection. The click sound plays only when the item screen reports
            // that it opened.
            const EquipSlotsController* slots = EquipSlotsController::inst.Get();
            EquipItem* item = selectedItem.Get();
            if (!slots || !slots->menuActive || !item || !EquipItemScreen::inst) return;
            if (EquipItemScreen::inst->ShowUp(item) && SoundPlayer::inst)
                SoundPlayer::inst->PlayButtonClick();
        };
    }

    // Squash and stretch: x loses what y gains. With a standard scale of 1.1 and a delta of 0.3, a
    // curve value of 1 gives x 0.8 and y 1.4, and a value of 0 gives 1.1 on both.
    tween_onItemApply = TweenValue(EquipSlotsController::slotApplyItemTime, [this](float v) {
        const EquipSlotsController* slots = EquipSlotsController::inst.Get();
        if (!slots) return;
        const float c = slots->curve_slotApplyItem.Evaluate(v);
        const float d = slots->slotScaleDelta_applyItem * c;
        GetTransform().localScale = {slots->slotScaleStd - d, slots->slotScaleStd + d, slots->slotScaleStd};
    });

    selectedItemID_tuple = PrefsInventory::GetEquipSlot_SelectedItemID(equipSlotType);
    // An empty selection stored as (-1, -1) also passes here and becomes (-1, 0). It still counts
    // as empty, since only the first id decides that.
    if (selectedItemID_tuple.second < 0) {
        // Saved before instances had sub ids: such a selection meant the first instance.
        selectedItemID_tuple.second = 0;
        PrefsInventory::SetEquipSlot_SelectedItemID(equipSlotType, selectedItemID_tuple);
    }
    if (selectedItemID_tuple.first >= 0) {
        const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
        // When the lookup fails the id stays as it is; Prepare does the repair on the next show.
        if (EquipItem* item = pools ? pools->GetItemByTupleID(selectedItemID_tuple) : nullptr) {
            item->selectedInSlot = this;
            selectedItem = item;
            LinkComponent(item);
        }
    }
    GetGameObject().SetActive(false);
}

// The link runs both ways: the slot keeps the component, and the component learns which instance
// it stands for. Components exist once per template, so all instances of one base lead to the same
// one, and equipItem is what tells them apart.
void EquipSlot::LinkComponent(EquipItem* item) {
    EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    itemAbstractEquipment = pools ? pools->GetAbstractEquipmentForItem(item) : nullptr;
    if (itemAbstractEquipment) itemAbstractEquipment->equipItem = item;
}

void EquipSlot::Prepare() {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (selectedItemID_tuple.first >= 0) {
        // Without the pools nothing can be looked up, and nothing is repaired either.
        if (pools && (!selectedItem || selectedItem->itemID_tuple != selectedItemID_tuple)) {
            EquipItem* item = pools->GetItemByTupleID(selectedItemID_tuple);
            if (!item) {
                // The replacement is the first entry of the same base, which the pools keep sorted
                // by falling rarity. If (7, 2) is gone while (7, 0) remains, the slot takes (7,
                // 0). With no instance of base 7 left it becomes (-1, -1), and the code below
                // shows it as empty.
                item = pools->GetFirstItemOfPrimaryID(selectedItemID_tuple.first);
                const ItemID repaired = item ? item->itemID_tuple : ItemID{-1, -1};
                engine::Log::Info("EquipSlot " + std::to_string(static_cast<int>(equipSlotType)) + ": item " +
                                  TupleText(selectedItemID_tuple) + " is gone; the slot now holds " +
                                  TupleText(repaired));
                selectedItemID_tuple = repaired;
                PrefsInventory::SetEquipSlot_SelectedItemID(equipSlotType, selectedItemID_tuple);
            }
            selectedItem = item;
        }
    } else if (EquipItem* held = selectedItem.Get()) {
        // The id already says empty, so the leftover card has to forget this slot too.
        held->selectedInSlot = nullptr;
        selectedItem = nullptr;
    }

    EquipItem* item = selectedItem.Get();
    // The item is tested as well as the id because without the pools a valid id can have no card.
    // The slot then looks empty, but the stored id is untouched and a later Prepare can still find
    // the item.
    if (selectedItemID_tuple.first < 0 || !item) {
        if (itemAbstractEquipment) itemAbstractEquipment->equipItem = nullptr;
        itemAbstractEquipment = nullptr;
        if (go_emptyParent) go_emptyParent->SetActive(true);
        if (go_itemParent) go_itemParent->SetActive(false);
        return;
    }
    // Set again on each pass, since an item found by the lookup or the repair above has not been
    // told about this slot yet.
    item->selectedInSlot = this;
    LinkComponent(item);
    if (go_emptyParent) go_emptyParent->SetActive(false);
    if (go_itemParent) go_itemParent->SetActive(true);
    if (img_bg) img_bg->sprite = item->GetRaritySprite(false);
    if (selectedImg && item->img_equip) selectedImg->sprite = item->img_equip->sprite;
    if (rt_selectedImg && item->rt_imgEquip) {
        // Position and scale are copied along with the sprite, so the picture keeps the framing it
        // was given on the item card.
        rt_selectedImg->anchoredPosition = item->rt_imgEquip->anchoredPosition;
        rt_selectedImg->GetTransform().localScale = item->rt_imgEquip->GetTransform().localScale;
    }
    if (go_notification_newItem)
        go_notification_newItem->SetActive(PrefsInventory::CheckIfEquipItemIsUnseen(item->itemID_tuple));
    if (go_notification_lvlUp) go_notification_lvlUp->SetActive(EquipItemScreen::CheckCanUpgradeItem(item));
    UpdateItemLvlTxt();
}

void EquipSlot::CheckClickedItem(EquipItem* clickedItem, bool withFX, bool withSFX) {
    if (!clickedItem) return;
    // The held card returns to the list in either case. If the slot takes another item, that one
    // is hidden below; if the held item itself was clicked, it simply stays visible.
    if (EquipItem* held = selectedItem.Get()) {
        held->selectedInSlot = nullptr;
        held->GetGameObject().SetActive(true);
    }
    if (clickedItem->itemID_tuple == selectedItemID_tuple) {
        if (clickedItem->selectedInSlotNotif) clickedItem->selectedInSlotNotif->SetActive(false);
        // Order matters: the id is cleared first so that ApplyEquip saves an empty slot, while the
        // component is dropped only afterwards because ApplyEquip still has to call Unselect on
        // it.
        selectedItemID_tuple = {-1, -1};
        ApplyEquip(false, withFX, withSFX);
        selectedItem = nullptr;
        itemAbstractEquipment = nullptr;
    } else {
        // The new component's select takes over the hand or socket; the old one is not told.
        clickedItem->GetGameObject().SetActive(false);
        selectedItem = clickedItem;
        // The component link and the id must both be in place before ApplyEquip, which selects
        // whatever component is linked and saves whatever id is set.
        LinkComponent(clickedItem);
        selectedItemID_tuple = clickedItem->itemID_tuple;
        clickedItem->selectedInSlot = this;
        ApplyEquip(true, withFX, withSFX);
    }
    Prepare();
    if (withFX && equipSlotType != EquipSlotType::SHIELD) RefreshTotalDamage();
}

void EquipSlot::ApplyEquip(bool select, bool withFX, bool withSFX) {
    // Saved before the component and the tutorial are told, so both run with the new selection
    // already in the store.
    PrefsInventory::SetEquipSlot_SelectedItemID(equipSlotType, selectedItemID_tuple);
    if (AbstractEquipment* component = itemAbstractEquipment.Get()) {
        if (select) {
            component->SelectThisEquip();
        } else {
            component->Unselect();
        }
    }
    if (withFX) {
        if (UpgradeFX::inst) UpgradeFX::inst->Play(equipSlotType, withSFX);
        PlayApplyPulse();
    }
    if (TutorialController::inst) TutorialController::inst->CheckEquipItemIsSelected();
}

bool EquipSlot::HasUpgradeableItem() const {
    const EquipItem* item = selectedItem.Get();
    return item && EquipItemScreen::CheckCanUpgradeItem(item);
}

void EquipSlot::DisableNewItemNotification() {
    if (go_notification_newItem) go_notification_newItem->SetActive(false);
}

void EquipSlot::RenewItemData(EquipItem* item) {
    EquipItem* held = selectedItem.Get();
    // Slots that are empty or hold another item ignore the call, so it can be made on a slot
    // without checking first what it holds.
    if (!held || !held->Equals(item)) return;
    if (img_bg) img_bg->sprite = held->GetRaritySprite(false);
    if (go_notification_newItem)
        go_notification_newItem->SetActive(PrefsInventory::CheckIfEquipItemIsUnseen(held->itemID_tuple));
    if (UpgradeFX::inst) UpgradeFX::inst->Play(equipSlotType, true);
    PlayApplyPulse();
    if (equipSlotType != EquipSlotType::SHIELD) RefreshTotalDamage();
}

void EquipSlot::OnItemUpgrade() {
    PlayApplyPulse();
    if (equipSlotType != EquipSlotType::SHIELD) RefreshTotalDamage();
}

void EquipSlot::UpdateItemLvlTxt() {
    // An empty slot keeps its former text.
    if (text_itemLvl && selectedItem) text_itemLvl->text = std::to_string(selectedItem->currUpgradeLevel());
}

void EquipSlot::PlayApplyPulse() {
    tween_onItemApply.Start();
}

void EquipSlot::RefreshTotalDamage() {
    if (EquipSlotsController* slots = EquipSlotsController::inst.Get()) slots->UpdateTotalVisualDMG();
}

}  // namespace game
