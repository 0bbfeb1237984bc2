/*
 * Turns a copied card into an owned item and keeps its level, rarity and badges in step with the
 * save store. Init fixes the item's id pair first, since each store lookup uses it as the key,
 * then gathers the card's parts, adds decorations copied from the pools' templates and loads the
 * saved progress. Later level and rarity changes go through the setters, which write to the store
 * and redraw what shows the value. A click on the card goes to the merge while one is running,
 * otherwise to the item's own screen.
 */
#include "game/battle/equipment/EquipItem.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "engine/ui/UiCopy.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/GameManager.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/Easing.h"
#include "game/core/FlowChecker.h"
#include "game/core/SoundPlayer.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/MergeSystem.h"
#include "game/ui/OopsMsg.h"
#include "game/ui/TutorialController.h"

namespace game {

namespace {
void PlayClick() {
    if (SoundPlayer::inst) SoundPlayer::inst->PlayButtonClick();
}
}  // namespace

// Only the number and its labels change here; the specs' current values are not recomputed.
void EquipItem::SetCurrUpgradeLevel(int value) {
    currLevel_ = value;
    PrefsInventory::SetItemLevel(itemID_tuple, currLevel_);
    UpdateLvlTxt();
}

void EquipItem::UpdateLvlTxt() {
    if (lvlText) lvlText->text = std::to_string(currLevel_);
    EquipSlot* slot = selectedInSlot.Get();
    if (!slot) return;
    EquipSlotsController* slots = EquipSlotsController::inst.Get();
    // A two-handed weapon is selected in one slot but concerns both hands, so both hand labels are
    // refreshed. Without the slots controller, only the slot it is selected in is updated.
    if (twoHandsWeapon && slots) {
        if (slots->slotHandR) slots->slotHandR->UpdateItemLvlTxt();
        if (slots->slotHandL) slots->slotHandL->UpdateItemLvlTxt();
    } else {
        slot->UpdateItemLvlTxt();
    }
}

void EquipItem::SetCurrRarityLevel(int value) {
    rarityLevel_ = value;
    PrefsInventory::SetItemRarityLevel(itemID_tuple, rarityLevel_);
    // Without the pools GetRaritySprite returns an empty name, so the check keeps the sprite the
    // card already has.
    if (img_bg && EquipTypePoolsController::inst) img_bg->sprite = GetRaritySprite(false);
}

void EquipItem::Init(EquipType eqType, int subID, int basePrefabID) {
    equipType = eqType;
    basePrefabID_inList = basePrefabID;
    itemID_tuple = {Item_Unique_ID, subID};
    // In the editor a negative price stays negative, so the item counts as unlocked there.
    if (!GameManager::isEditor && Price < 0) Price = std::abs(Price);
    // IsUnlocked compares this with Price. With nothing paid, an authored -300 has become 300
    // outside the editor and the item is locked; in the editor 0 >= -300 holds and it is unlocked.
    paidAmount = PrefsInventory::GetItemID_PaidAmount(itemID_tuple);

    engine::Transform& t = GetTransform();
    trans = &t;
    rt = GetComponent<engine::RectTransform>();
    // The card's layout is a contract: child 0 is the background, which also carries the button,
    // and child 1 is the picture. With fewer children Init still goes on, and the later steps test
    // these references before use.
    if (t.ChildCount() >= 2) {
        img_bg = t.GetChild(0)->GetGameObject().GetComponent<engine::Image>();
        engine::GameObject& picture = t.GetChild(1)->GetGameObject();
        img_equip = picture.GetComponent<engine::Image>();
        rt_imgEquip = picture.GetComponent<engine::RectTransform>();
    } else {
        engine::Log::Warning("EquipItem " + std::to_string(Item_Unique_ID) +
                             ": the card lacks its background and picture");
    }

    if (EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get()) {
        mergeUnavailableNotif = AddDecoration(pools->prefab_mergeUnavailableNotif);
        selectedInSlotNotif = AddDecoration(pools->prefab_selectedInSlotNotif);
        // A kind past the end of the list gets no type badge; a negative one would wrap to a huge
        // size_t and fail the same test.
        const size_t kind = static_cast<size_t>(eqType);
        if (kind < pools->prefabs_eqTypeImg.size()) AddDecoration(pools->prefabs_eqTypeImg[kind]);
        go_lvlText = AddDecoration(pools->prefab_itemLvl);
        if (go_lvlText) lvlText = go_lvlText->GetComponentInChildren<engine::Text>(true);
        go_notificationUpgradeAvailable = AddDecoration(pools->prefab_itemNotification_lvlUp);
        if (go_notificationUpgradeAvailable)
            rt_notificationUpgradeAvailable =
                go_notificationUpgradeAvailable->GetComponent<engine::RectTransform>();
        go_notificationNewItem = AddDecoration(pools->prefab_itemNotification_new);
    }

    if (img_bg) btn_itemClickedBtn = img_bg->GetComponent<engine::Button>();
    if (btn_itemClickedBtn) btn_itemClickedBtn->onClick = [this] { OnCardClicked(); };

    // OutBack overshoots before it settles, so the card swells slightly past its final size as it
    // appears.
    tweenShowUp = TweenValue(
        time_showUp,
        [this](float v) {
            if (trans) trans->localScale = {v, v, v};
        },
        &Easing::OutBack::inst);
    tweenShowUp.startState = Tween::State::DELAY;

    // Assigned directly, because the setter would write the value just read back to the store. The
    // rarity below does go through its setter, which also picks the background, so img_bg must be
    // found by then.
    currLevel_ = PrefsInventory::GetItemLevel(itemID_tuple);
    UpdateLvlTxt();
    SetCurrRarityLevel(PrefsInventory::GetItemRarityLevel(itemID_tuple));

    // Must follow the rarity load, since each spec is initialised from rarityLevel_ as well as the
    // item's id.
    for (EquipmentSpec& spec : upgradeableSpecs)
        spec.Init(itemID_tuple, rarityLevel_, true);

    // CopyAuthoredFrom carries over the template's equipment reference; an owned card must not
    // keep it.
    equipment = nullptr;
}

// Returns null when the template is not set, leaving the caller's reference empty.
engine::GameObject* EquipItem::AddDecoration(const engine::Ref<engine::GameObject>& decorationTemplate) {
    const engine::GameObject* from = decorationTemplate.Get();
    if (!from) return nullptr;
    engine::GameObject& copy = engine::CopyUiObject(*from, &GetTransform());
    const engine::Vector3 p = from->GetTransform().localPosition;
    copy.GetTransform().localPosition = {p.x, p.y, 0.0f};
    copy.GetTransform().localScale = from->GetTransform().localScale;
    return &copy;
}

// With deactUnseen the new-item badge is hidden without asking the store, and the saved unseen
// flag is not changed here.
void EquipItem::Prepare(bool deactUnseen) {
    if (go_notificationNewItem)
        go_notificationNewItem->SetActive(!deactUnseen &&
                                          PrefsInventory::CheckIfEquipItemIsUnseen(itemID_tuple));
    const bool unlocked = IsUnlocked();
    if (btn_itemClickedBtn) btn_itemClickedBtn->interactable = unlocked;
    if (go_lvlText) go_lvlText->SetActive(unlocked);
}

// The pointer reaches into upgradeableSpecs, so assigning that vector, as CopyAuthoredFrom does,
// can leave it dangling. Use it at once, or hold a GetSpecRef instead.
EquipmentSpec* EquipItem::GetSpec(EquipmentSpec::CompareType type) {
    for (EquipmentSpec& spec : upgradeableSpecs)
        if (spec.typeName == type) return &spec;
    return nullptr;
}

EquipmentSpecRef EquipItem::GetSpecRef(EquipmentSpec::CompareType type) {
    for (size_t i = 0; i < upgradeableSpecs.size(); ++i)
        if (upgradeableSpecs[i].typeName == type) return SpecRef(i);
    return nullptr;
}

float EquipItem::GetSpecValue(EquipmentSpec::CompareType type) const {
    for (const EquipmentSpec& spec : upgradeableSpecs)
        if (spec.typeName == type) return spec.currValue;
    return -1.0f;
}

// With rarity 2, getNext asks the pools for 3; no upper limit is applied here.
std::string EquipItem::GetRarityLvlName(bool getNext) const {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    return pools ? pools->Get_Rarity_Name(rarityLevel_ + (getNext ? 1 : 0)) : std::string();
}

engine::Color EquipItem::GetRarityColor(bool getNext) const {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    return pools ? pools->Get_Rarity_Color(rarityLevel_ + (getNext ? 1 : 0)) : engine::Color::White();
}

std::string EquipItem::GetRaritySprite(bool getNext) const {
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    return pools ? pools->Get_Rarity_Sprite(rarityLevel_ + (getNext ? 1 : 0)) : std::string();
}

// The references to the card's own objects, its badges and its slot are left out, as they belong
// to the source card; Init finds or creates the copy's. The id pair is copied too, so the copy
// Equals its source until Init gives it its own sub id.
void EquipItem::CopyAuthoredFrom(const EquipItem& from) {
    Item_Unique_ID = from.Item_Unique_ID;
    itemID_tuple = from.itemID_tuple;
    itemName = from.itemName;
    Price = from.Price;
    twoHandsWeapon = from.twoHandsWeapon;
    equipment = from.equipment;
    camSpecifiedPositions = from.camSpecifiedPositions;
    upgradeableSpecs = from.upgradeableSpecs;
    currLevel_ = from.currLevel_;
    rarityLevel_ = from.rarityLevel_;
    equipType = from.equipType;
    paidAmount = from.paidAmount;
    basePrefabID_inList = from.basePrefabID_inList;
}

void EquipItem::OnCardClicked() {
    MergeSystem* merge = MergeSystem::inst.Get();
    if (merge && merge->flowChecker.currState != FlowChecker::FlowState::OFF) {
        // The badge's visibility is itself the test for an item that cannot join the current
        // merge.
        if (mergeUnavailableNotif && mergeUnavailableNotif->ActiveSelf()) {
            PlayClick();
            if (OopsMsg::inst) OopsMsg::inst->ShowUp("Can't merge this item", 0.0f, -600.0f);
            return;
        }
        if (merge->TryToAddItem(this)) {
            if (TutorialController::inst) TutorialController::inst->OnMergeableItemClicked();
        } else {
            PlayClick();
        }
        // While a merge is running the click ends here, accepted or not, so the item screen does
        // not open over it.
        return;
    }
    PlayClick();
    if (EquipItemScreen::inst) EquipItemScreen::inst->ShowUp(this);
}

}  // namespace game
