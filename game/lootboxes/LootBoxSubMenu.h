#pragma once
// The buy panel of one box type on the loot-box screen. The screen drives the panels only
// through the ten operations below; the box shops share the opening, stock and show/hide flow
// kept here, and the piles of one opening live in static lists so that an opening of many
// boxes recycles its pile records instead of making new ones.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/core/FlowChecker.h"
#include "game/core/MyList.h"
#include "game/core/TweenValue.h"
#include "game/core/save/LootBoxType.h"
#include "game/lootboxes/LootChancesController.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"

namespace engine {
class RectTransform;
}

namespace game {

class Loot;
class LootBoxDescription;
class LootGuaranteeItem;

class LootBoxSubMenu : public engine::Behaviour {
public:
    virtual void Init() = 0;
    virtual void Deact() = 0;
    virtual void ShowUp(bool ignoreDelay) = 0;
    virtual void HideDown() = 0;
    virtual void PrepareLoot(bool openAll) = 0;
    // The main loot of one box; belongs to its producer until that producer's next roll.
    virtual MyList<Loot*>* GetLootList() = 0;
    virtual void OnLootBoxTouchesFloor() = 0;
    virtual void AddLootBoxes(int quantityToAdd, bool write) = 0;
    virtual void PrepareDescription() = 0;
    virtual void ApplyRemoteData() = 0;

    bool isInTransition() const {
        return flowChecker.currState == FlowChecker::FlowState::FLOW_TO_ON ||
               flowChecker.currState == FlowChecker::FlowState::FLOW_TO_OFF;
    }
    bool IsOn() const { return flowChecker.currState == FlowChecker::FlowState::ON; }

    // The battle report's opened-box counter and the open-boxes daily mission.
    static void OnLootBoxesOpened(int lbOpened);
    static void UnitedLoot_Start();
    static void UnitedLoot_Add(const Loot& loot);
    static void UnitedLoot_End();
    static UnitedLoot_EquipItem* UseFreeUlEquip(const Loot& loot);
    static UnitedLoot_UpCard* UseFreeUlUpCard(const Loot& loot);
    // Pile records made so far, idle and active together.
    static int UnitedLootRecordsMade();
    static void ResetStatics();

    LootBoxType lootBoxType = LootBoxType::SIMPLE;
    FlowChecker flowChecker;
    engine::Ref<LootBoxDescription> lootboxDescription;
    engine::Ref<LootBoxSubMenu> leftMenu;
    engine::Ref<LootBoxSubMenu> rightMenu;
    engine::Ref<LootGuaranteeItem> lootGuaranteeItem;
    LootChancesController lootChanceController_main;
    TweenValue tween_showUpDelay;
    int lootBoxesOfType = 0;

    static inline MyList<UnitedLoot_EquipItem*> unitedLootList_equip_idle{10};
    static inline MyList<UnitedLoot_UpCard*> unitedLootList_upCards_idle{10};
    static inline MyList<UnitedLoot_EquipItem*> unitedLootList_equip_active{10};
    static inline MyList<UnitedLoot_UpCard*> unitedLootList_upCards_active{10};

    static constexpr float SHOW_UP_DELAY = 0.5f;

protected:
    // The box shops' common steps, which their operations call.
    void InitShop();
    void PrepareLootOfShop(bool openAll);
    // The advanced and ultra boxes roll their extra cards here; none by default.
    virtual MyList<Loot*>* GetExtraLootList() { return nullptr; }
    void AddLootBoxesToShop(int quantityToAdd, bool write);
    void PrepareDescriptionOfShop();
    // A purchase short of cores: the shop opens over the screen to sell them (the toast where
    // no shop can open), and nothing else changes.
    static void ShowTooFewCores();
    // From OFF or FLOW_TO_OFF; without ignoreDelay it waits SHOW_UP_DELAY first.
    // Returns true when the panel should show now (the caller then runs its show tweens).
    bool BeginShowUp(bool ignoreDelay);
    // From ON or FLOW_TO_ON; false otherwise.
    bool BeginHideDown();
    // A one-button panel's show tween: the button from hiddenY up by deltaY, scaled in.
    void BuildButtonTween(TweenValue& tween, engine::Ref<engine::RectTransform>& button, float hiddenY,
                          float& deltaY);
    void BuildShakeTween(TweenValue& tween, engine::Ref<engine::RectTransform>& button);
    static void RunForward(TweenValue& tween, float time, const Easing* easing);
    static void RunBackward(TweenValue& tween, float time, const Easing* easing);

private:
    static inline std::vector<std::unique_ptr<UnitedLoot_EquipItem>> equipRecords;
    static inline std::vector<std::unique_ptr<UnitedLoot_UpCard>> upCardRecords;
};

}  // namespace game
