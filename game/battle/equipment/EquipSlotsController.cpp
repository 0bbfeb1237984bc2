#include "game/battle/equipment/EquipSlotsController.h"

#include "engine/math/Mathf.h"
#include "game/battle/MainCamera.h"
#include "game/battle/PlayerController.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/TotalDMG.h"
#include "game/core/TweenController.h"
#include "game/inventory/ItemsScrollListController.h"

namespace game {

namespace {
void SetX(engine::RectTransform* rect, float x, float y) {
    if (rect) rect->anchoredPosition = {x, y};
}
float AnchoredX(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition.x : 0.0f;
}
float AnchoredY(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition.y : 0.0f;
}
}  // namespace

void EquipSlotsController::Awake() {
    inst = this;
}

void EquipSlotsController::ResetStatics() {
    inst = nullptr;
}

EquipSlot* EquipSlotsController::Slot(EquipSlotType type) const {
    const size_t i = static_cast<size_t>(type);
    return i < equipSlots.size() ? equipSlots[i].Get() : nullptr;
}

void EquipSlotsController::Init() {
    inst = this;
    engine::Ref<engine::RectTransform>* rects[] = {&slotMeele_rt, &slotGun_rt, &slotShield_rt,
                                                   &slotArmourTop_rt, &slotArmourBottom_rt};
    for (size_t i = 0; i < equipSlots.size(); ++i)
        *rects[i] = equipSlots[i] ? equipSlots[i]->GetComponent<engine::RectTransform>() : nullptr;
    if (slotShield_rt) slotScaleStd = slotShield_rt->GetTransform().localScale.x;

    slotMeele_y = AnchoredY(slotMeele_rt);
    slotGun_y = AnchoredY(slotGun_rt);
    slotArmourTop_y = AnchoredY(slotArmourTop_rt);
    slotArmourBottom_y = AnchoredY(slotArmourBottom_rt);
    slotMeele_dx = AnchoredX(slotMeele_rt) + slotsHiddenPosX;
    slotArmourTop_dx = AnchoredX(slotArmourTop_rt) + slotsHiddenPosX;
    slotGun_dx = AnchoredX(slotGun_rt) - slotsHiddenPosX;
    slotArmourBottom_dx = AnchoredX(slotArmourBottom_rt) - slotsHiddenPosX;

    showUpEasing = std::make_unique<Easing::Curve>(showUpCurve);

    tweenShowUp_meele = TweenValue(showUpTime, [this](float v) {
        SetX(slotMeele_rt.Get(), slotMeele_dx * v - slotsHiddenPosX, slotMeele_y);
    });
    tweenShowUp_gun = TweenValue(
        showUpTime, [this](float v) { SetX(slotGun_rt.Get(), slotsHiddenPosX + slotGun_dx * v, slotGun_y); });
    tweenShowUp_aTop_shield = TweenValue(showUpTime, [this](float v) {
        SetX(slotArmourTop_rt.Get(), slotArmourTop_dx * v - slotsHiddenPosX, slotArmourTop_y);
        if (slotShield_rt) {
            const float s = slotScaleStd * v;
            slotShield_rt->GetTransform().localScale = {s, s, s};
        }
    });
    tweenShowUp_aBottom = TweenValue(showUpTime, [this](float v) {
        SetX(slotArmourBottom_rt.Get(), slotsHiddenPosX + slotArmourBottom_dx * v, slotArmourBottom_y);
    });
    // Each slot sets off the next part-way through its own slide, in both directions.
    tweenShowUp_meele.tweenEvent = Tween::Event([this] { tweenShowUp_gun.Start(); }, showUpDelayPercent);
    tweenShowUp_gun.tweenEvent =
        Tween::Event([this] { tweenShowUp_aTop_shield.Start(); }, showUpDelayPercent);
    tweenShowUp_aTop_shield.tweenEvent =
        Tween::Event([this] { tweenShowUp_aBottom.Start(); }, showUpDelayPercent);
    tweenShowUp_aBottom.onComplete = [this] {
        if (tweenShowUp_aBottom.direction == Tween::Direction::BACKWARD) {
            Deact();
        } else {
            menuActive = true;
        }
    };

    for (const engine::Ref<EquipSlot>& slot : equipSlots)
        if (slot) slot->Init();
    slotHandR = equipSlots[0];
    slotHandL = equipSlots[1];

    EquipSlot* right = slotHandR.Get();
    EquipSlot* left = slotHandL.Get();
    if (right && left) {
        EquipItem* r = right->selectedItem.Get();
        EquipItem* l = left->selectedItem.Get();
        const bool rightTwoHanded = r && r->twoHandsWeapon;
        const bool leftTwoHanded = l && l->twoHandsWeapon;
        if (rightTwoHanded && !leftTwoHanded) left->CheckClickedItem(r, false, false);
        if (leftTwoHanded && !rightTwoHanded) right->CheckClickedItem(l, false, false);
    }

    if (totalDmg) totalDmg->Init();
}

void EquipSlotsController::SetSlideTweens(float time, const Easing* easing, Tween::Direction direction) {
    for (TweenValue* t :
         {&tweenShowUp_meele, &tweenShowUp_gun, &tweenShowUp_aTop_shield, &tweenShowUp_aBottom}) {
        t->SetTime(time);
        t->easing = easing;
        t->direction = direction;
    }
}

void EquipSlotsController::ShowUp() {
    for (const engine::Ref<EquipSlot>& slot : equipSlots) {
        if (!slot) continue;
        slot->GetGameObject().SetActive(true);
        slot->Prepare();
    }
    menuVisible = true;
    SetX(slotMeele_rt.Get(), -slotsHiddenPosX, slotMeele_y);
    SetX(slotArmourTop_rt.Get(), -slotsHiddenPosX, slotArmourTop_y);
    SetX(slotGun_rt.Get(), slotsHiddenPosX, slotGun_y);
    SetX(slotArmourBottom_rt.Get(), slotsHiddenPosX, slotArmourBottom_y);
    if (slotShield_rt) slotShield_rt->GetTransform().localScale = engine::Vector3::Zero();
    SetSlideTweens(showUpTime, showUpEasing.get(), Tween::Direction::FORWARD);
    tweenShowUp_meele.Start();
    if (totalDmg) totalDmg->ShowUp(CalculateTotalVisualDMG(), 0.25f);
}

void EquipSlotsController::HideDown() {
    if (!menuVisible) return;
    SetSlideTweens(hideDownTime, &Easing::OutQuad::inst, Tween::Direction::BACKWARD);
    tweenShowUp_meele.Start();
    menuActive = false;
    if (totalDmg) totalDmg->HideDown();
}

void EquipSlotsController::Deact() {
    for (const engine::Ref<EquipSlot>& slot : equipSlots)
        if (slot) slot->GetGameObject().SetActive(false);
    menuVisible = false;
    if (totalDmg) totalDmg->Deact();
}

void EquipSlotsController::StartListRefit() {
    ItemsScrollListController* list = ItemsScrollListController::inst.Get();
    if (list && TweenController::inst) TweenController::inst->StartRoutine(list->FitRectCourotine());
}

void EquipSlotsController::FindAndUseSlotForItem(EquipItem* item, bool inventoryMenuActive,
                                                 std::optional<EquipSlotType> certainSlotWish) {
    if (!item) return;
    EquipSlot* right = slotHandR.Get();
    EquipSlot* left = slotHandL.Get();
    if (item->twoHandsWeapon) {
        if (right) right->CheckClickedItem(item, true, true);
        if (left) left->CheckClickedItem(item, true, false);
        if (inventoryMenuActive) StartListRefit();
        return;
    }
    EquipSlot* found = FindFirstSlotWithItem(item, true);
    EquipSlot* slot = nullptr;
    switch (item->equipType) {
        case EquipType::WEAPON_MEELE:
        case EquipType::WEAPON_GUN: {
            for (EquipSlot* hand : {right, left}) {
                if (!hand) continue;
                if (EquipItem* held = hand->selectedItem.Get(); held && held->twoHandsWeapon)
                    hand->CheckClickedItem(held, true, false);
            }
            if (found) {
                slot = found;
            } else if (certainSlotWish) {
                slot = Slot(*certainSlotWish);
            } else {
                const bool melee = item->equipType == EquipType::WEAPON_MEELE;
                EquipSlot* preferred = melee ? right : left;
                EquipSlot* other = melee ? left : right;
                const bool preferredTaken = preferred && preferred->NotEmpty();
                const bool otherFree = other && !other->NotEmpty();
                slot = preferredTaken && otherFree ? other : preferred;
            }
            break;
        }
        case EquipType::SHIELD:
            slot = Slot(EquipSlotType::SHIELD);
            break;
        case EquipType::ARMOUR_TOP:
            slot = Slot(EquipSlotType::ARMOUR_TOP);
            break;
        case EquipType::ARMOUR_BOTTOM:
            slot = Slot(EquipSlotType::ARMOUR_BOTTOM);
            break;
    }
    if (!slot) return;
    slot->CheckClickedItem(item, true, true);
    if (inventoryMenuActive) {
        UpdateCamPos(slot);
        StartListRefit();
    }
}

void EquipSlotsController::DeselectThisItemFromAllSlots(EquipItem* item, bool withFX) {
    if (!item) return;
    bool first = true;
    for (const engine::Ref<EquipSlot>& slot : equipSlots) {
        if (!slot || slot->selectedItemID_tuple != item->itemID_tuple) continue;
        slot->CheckClickedItem(item, withFX, first && withFX);
        first = false;
    }
}

void EquipSlotsController::RenewItemDataForAllSlots(EquipItem* item) {
    for (const engine::Ref<EquipSlot>& slot : equipSlots)
        if (slot) slot->RenewItemData(item);
}

EquipSlot* EquipSlotsController::FindFirstSlotWithItem(const EquipItem* item,
                                                       bool checkByPrimaryItemID_only) const {
    if (!item) return nullptr;
    for (const engine::Ref<EquipSlot>& slot : equipSlots) {
        if (!slot) continue;
        const bool match = checkByPrimaryItemID_only
                               ? slot->selectedItemID_tuple.first == item->itemID_tuple.first
                               : slot->selectedItemID_tuple == item->itemID_tuple;
        if (match) return slot.Get();
    }
    return nullptr;
}

bool EquipSlotsController::CheckSlotNotEmpty(EquipSlotType slotType) const {
    const EquipSlot* slot = Slot(slotType);
    return slot && slot->NotEmpty();
}

bool EquipSlotsController::CheckEmptySlotForItem(const EquipItem* item) const {
    if (!item) return false;
    if (item->isWeapon())
        return !CheckSlotNotEmpty(EquipSlotType::HAND_R) || !CheckSlotNotEmpty(EquipSlotType::HAND_L);
    return !CheckSlotNotEmpty(static_cast<EquipSlotType>(static_cast<int>(item->equipType)));
}

EquipItem* EquipSlotsController::FindItemInSlotToCompareSpecs(const EquipItem* item) const {
    if (!item) return nullptr;
    const auto heldOther = [item](const EquipSlot* slot) -> EquipItem* {
        EquipItem* held = slot ? slot->selectedItem.Get() : nullptr;
        return held && !held->Equals(item) ? held : nullptr;
    };
    if (!item->isWeapon())
        return heldOther(Slot(static_cast<EquipSlotType>(static_cast<int>(item->equipType))));
    EquipItem* r = heldOther(slotHandR.Get());
    EquipItem* l = heldOther(slotHandL.Get());
    if (r && r->Item_Unique_ID == item->Item_Unique_ID) return r;
    if (l && l->Item_Unique_ID == item->Item_Unique_ID) return l;
    const auto score = [item](const EquipItem* held) {
        return !held ? 0 : held->equipType == item->equipType ? 2 : 1;
    };
    const int rs = score(r);
    const int ls = score(l);
    if (rs == 0 && ls == 0) return nullptr;
    return rs > ls ? r : l;
}

EquipSlot* EquipSlotsController::FindUpgradeableSlot() const {
    for (const engine::Ref<EquipSlot>& slot : equipSlots)
        if (slot && slot->HasUpgradeableItem()) return slot.Get();
    return nullptr;
}

void EquipSlotsController::UpdateCamPos(EquipSlot* eqSlot) {
    if (!eqSlot || !MainCamera::inst) return;
    const EquipItem* held = eqSlot->selectedItem.Get();
    if (!held || held->camSpecifiedPositions.empty()) {
        MainCamera::inst->GoUpgradePos(eqSlot->cameraStdPos);
    } else if (held->camSpecifiedPositions.size() == 1) {
        MainCamera::inst->GoUpgradePos(held->camSpecifiedPositions[0]);
    } else if (eqSlot->equipSlotType == EquipSlotType::HAND_R) {
        MainCamera::inst->GoUpgradePos(held->camSpecifiedPositions[0]);
    } else if (eqSlot->equipSlotType == EquipSlotType::HAND_L) {
        MainCamera::inst->GoUpgradePos(held->camSpecifiedPositions[1]);
    }
}

int EquipSlotsController::CalculateTotalVisualDMG() const {
    using Spec = EquipmentSpec::CompareType;
    float total = PlayerController::inst ? PlayerController::inst->PunchDamageStd() : 0.0f;
    for (const EquipSlot* hand : {slotHandR.Get(), slotHandL.Get()}) {
        EquipItem* item = hand ? hand->selectedItem.Get() : nullptr;
        const EquipmentSpec* damage = item ? item->GetSpec(Spec::Damage) : nullptr;
        if (!damage) continue;
        const EquipmentSpec* rounds = item->GetSpec(Spec::Rounds);
        total += rounds ? damage->currValue * rounds->currValue : damage->currValue;
    }
    float percent = 0.0f;
    for (EquipSlotType type : {EquipSlotType::ARMOUR_TOP, EquipSlotType::ARMOUR_BOTTOM}) {
        const EquipSlot* slot = Slot(type);
        EquipItem* item = slot ? slot->selectedItem.Get() : nullptr;
        if (const EquipmentSpec* attack = item ? item->GetSpec(Spec::Add_attack) : nullptr)
            percent += attack->currValue;
    }
    total = total + total * (percent / 100.0f);
    return engine::Mathf::RoundToInt(total);
}

void EquipSlotsController::UpdateTotalVisualDMG() {
    if (totalDmg) totalDmg->SetTotalVisualDamage(static_cast<float>(CalculateTotalVisualDMG()));
}

void EquipSlotsController::MakeOnlyThisSlotInteractable(EquipSlot* slot) {
    for (const engine::Ref<EquipSlot>& s : equipSlots)
        if (s && s->button) s->button->interactable = slot && s->equipSlotType == slot->equipSlotType;
}

void EquipSlotsController::MakeAllSlotsInteractable() {
    for (const engine::Ref<EquipSlot>& s : equipSlots)
        if (s && s->button) s->button->interactable = true;
}

}  // namespace game
