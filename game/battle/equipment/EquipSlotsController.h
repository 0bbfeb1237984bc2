#pragma once
// The robot's five equipment slots in the inventory: which slot an item goes to when it is
// equipped (hands, two-handed weapons), the chained slide of the slots with the inventory,
// the camera pose of the upgrade view, and the total damage that the badge shows.
#include <array>
#include <memory>
#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/TweenValue.h"
#include "game/core/save/EquipSlotType.h"

namespace game {

class EquipItem;
class EquipSlot;
class TotalDMG;

class EquipSlotsController : public engine::Behaviour {
public:
    void Awake() override;

    // Once, from the inventory's start-up, after the pools.
    void Init();
    void ShowUp();
    void HideDown();
    void Deact();

    // The equip action of the item screen (a wish for the left or right hand from its
    // buttons), of the loot reveal and of the merge result.
    void FindAndUseSlotForItem(EquipItem* item, bool inventoryMenuActive,
                               std::optional<EquipSlotType> certainSlotWish = std::nullopt);
    void DeselectThisItemFromAllSlots(EquipItem* item, bool withFX);
    void RenewItemDataForAllSlots(EquipItem* item);
    EquipSlot* FindFirstSlotWithItem(const EquipItem* item, bool checkByPrimaryItemID_only) const;
    bool CheckSlotNotEmpty(EquipSlotType slotType) const;
    bool CheckEmptySlotForItem(const EquipItem* item) const;
    // The equipped item the item screen compares `item` with, or none.
    EquipItem* FindItemInSlotToCompareSpecs(const EquipItem* item) const;
    EquipSlot* FindUpgradeableSlot() const;
    void UpdateCamPos(EquipSlot* eqSlot);
    // Punch damage plus both hands' damage (times rounds), raised by the armour's attack
    // bonus percent, rounded half to even.
    int CalculateTotalVisualDMG() const;
    void UpdateTotalVisualDMG();
    void MakeOnlyThisSlotInteractable(EquipSlot* slot);
    void MakeAllSlotsInteractable();

    EquipSlot* Slot(EquipSlotType type) const;

    static void ResetStatics();

    static inline engine::Ref<EquipSlotsController> inst;
    static constexpr float slotApplyItemTime = 0.4f;

    std::array<engine::Ref<EquipSlot>, 5> equipSlots;  // by EquipSlotType
    engine::Ref<engine::RectTransform> slotMeele_rt;
    engine::Ref<engine::RectTransform> slotGun_rt;
    engine::Ref<engine::RectTransform> slotShield_rt;
    engine::Ref<engine::RectTransform> slotArmourTop_rt;
    engine::Ref<engine::RectTransform> slotArmourBottom_rt;
    float showUpTime = 0.4f;
    float hideDownTime = 0.3f;
    float showUpDelayPercent = 0.35f;
    engine::AnimationCurve showUpCurve;
    std::unique_ptr<Easing::Curve> showUpEasing;
    float slotsHiddenPosX = 65.0f;
    float slotMeele_dx = 0.0f;
    float slotGun_dx = 0.0f;
    float slotArmourTop_dx = 0.0f;
    float slotArmourBottom_dx = 0.0f;
    float slotMeele_y = 0.0f;
    float slotGun_y = 0.0f;
    float slotArmourTop_y = 0.0f;
    float slotArmourBottom_y = 0.0f;
    float slotScaleStd = 1.1f;
    float slotScaleDelta_applyItem = 0.3f;
    engine::AnimationCurve curve_slotApplyItem;
    engine::Ref<TotalDMG> totalDmg;
    TweenValue tweenShowUp_meele;
    TweenValue tweenShowUp_gun;
    TweenValue tweenShowUp_aTop_shield;
    TweenValue tweenShowUp_aBottom;
    bool menuVisible = false;
    bool menuActive = false;
    engine::Ref<EquipSlot> slotHandR;
    engine::Ref<EquipSlot> slotHandL;

private:
    void SetSlideTweens(float time, const Easing* easing, Tween::Direction direction);
    void StartListRefit();
};

}  // namespace game
