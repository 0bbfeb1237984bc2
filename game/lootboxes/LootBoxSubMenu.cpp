/*
 * Holds what the box panels share: the show and hide states, the button tweens, the stock count
 * and the opening of boxes. An opening rolls loot box by box and merges equal finds into piles,
 * which go to the grid collector or, if it declines, to the total one. Pile records move between
 * idle and active lists, so later openings reuse them. A shop must set lootBoxType before it calls
 * InitShop. A show may interrupt a hide and a hide may interrupt a show, while repeated calls in
 * the same direction are ignored.
 */
#include "game/lootboxes/LootBoxSubMenu.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsLootBoxes.h"
#include "game/core/save/PrefsTracking.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/Loot.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuaranteeItem.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/OopsMsg.h"

namespace game {

void LootBoxSubMenu::OnLootBoxesOpened(int lbOpened) {
    PrefsTracking::AddTrackedLootBoxesOpened(lbOpened, false);
    if (DailyMissionsController* dm = DailyMissionsController::inst.Get()) dm->dm_openBoxes.AddProgress(lbOpened, true);
}

// Returns the last opening's piles to the idle lists. The active lists must be emptied afterwards,
// or a record would sit in both and be handed out while still counted as a pile.
void LootBoxSubMenu::UnitedLoot_Start() {
    for (int i = 0; i <= unitedLootList_equip_active.LastID(); ++i)
        unitedLootList_equip_idle.Add(unitedLootList_equip_active[i]);
    for (int i = 0; i <= unitedLootList_upCards_active.LastID(); ++i)
        unitedLootList_upCards_idle.Add(unitedLootList_upCards_active[i]);
    unitedLootList_equip_active.Drop();
    unitedLootList_upCards_active.Drop();
}

// Cards merge by card type alone. Items merge only when id, rarity and upgrade level all match:
// two equal items at rarity 2 make one pile of 2, while the same item at rarity 3 starts another.
// Loot that is not a card is treated as an item.
void LootBoxSubMenu::UnitedLoot_Add(const Loot& loot) {
    if (loot.lootType == LootType::UPCARD) {
        for (int i = 0; i <= unitedLootList_upCards_active.LastID(); ++i) {
            UnitedLoot_UpCard* pile = unitedLootList_upCards_active[i];
            if (pile->upCardType == loot.secondaryType) {
                pile->quantity += loot.quantity;
                return;
            }
        }
        UseFreeUlUpCard(loot);
        return;
    }
    const EquipItem* item = loot.lootedItem.Get();
    if (!item) return;  // a roll that found no template made no item
    for (int i = 0; i <= unitedLootList_equip_active.LastID(); ++i) {
        UnitedLoot_EquipItem* pile = unitedLootList_equip_active[i];
        const EquipItem* first = pile->equipItem.Get();
        if (first && first->Item_Unique_ID == item->Item_Unique_ID &&
            first->currRarityLevel() == item->currRarityLevel() &&
            first->currUpgradeLevel() == item->currUpgradeLevel()) {
            pile->quantity += loot.quantity;
            return;
        }
    }
    UseFreeUlEquip(loot);
}

// Takes the last idle record and overwrites it with this loot, or makes a new one when none is
// idle. If one opening needed 3 item piles and the next needs 5, three are reused and two are
// made.
UnitedLoot_EquipItem* LootBoxSubMenu::UseFreeUlEquip(const Loot& loot) {
    UnitedLoot_EquipItem* record = nullptr;
    if (!unitedLootList_equip_idle.IsEmpty()) {
        record = unitedLootList_equip_idle[unitedLootList_equip_idle.LastID()];
        unitedLootList_equip_idle.RemoveAt(unitedLootList_equip_idle.LastID());
        record->Set(loot);
    } else {
        // The vector owns the record and the lists hold bare pointers to it. Growth of the vector
        // moves only the unique_ptrs, so those pointers stay valid.
        equipRecords.push_back(std::make_unique<UnitedLoot_EquipItem>(loot));
        record = equipRecords.back().get();
    }
    unitedLootList_equip_active.Add(record);
    return record;
}

UnitedLoot_UpCard* LootBoxSubMenu::UseFreeUlUpCard(const Loot& loot) {
    UnitedLoot_UpCard* record = nullptr;
    if (!unitedLootList_upCards_idle.IsEmpty()) {
        record = unitedLootList_upCards_idle[unitedLootList_upCards_idle.LastID()];
        unitedLootList_upCards_idle.RemoveAt(unitedLootList_upCards_idle.LastID());
        record->Set(loot);
    } else {
        upCardRecords.push_back(std::make_unique<UnitedLoot_UpCard>(loot));
        record = upCardRecords.back().get();
    }
    unitedLootList_upCards_active.Add(record);
    return record;
}

// The grid is asked first, and the total collector gets the piles only when the grid is absent or
// returns false, so they are not shown twice. The piles stay in the active lists until the next
// UnitedLoot_Start.
void LootBoxSubMenu::UnitedLoot_End() {
    GridLootCollector* grid = GridLootCollector::inst.Get();
    if (grid && grid->TryToProcessUnitedLoot(unitedLootList_equip_active, unitedLootList_upCards_active)) return;
    if (TotalLootCollector* total = TotalLootCollector::inst.Get())
        total->ProcessUnitedLoot(unitedLootList_equip_active, unitedLootList_upCards_active);
}

int LootBoxSubMenu::UnitedLootRecordsMade() {
    return static_cast<int>(equipRecords.size() + upCardRecords.size());
}

// The lists let go of their pointers before the records are destroyed, so none is left dangling.
void LootBoxSubMenu::ResetStatics() {
    unitedLootList_equip_idle.Drop();
    unitedLootList_upCards_idle.Drop();
    unitedLootList_equip_active.Drop();
    unitedLootList_upCards_active.Drop();
    equipRecords.clear();
    upCardRecords.clear();
}

// Needs lootBoxType already set: both the stored count and the guarantee's type are taken from it.
void LootBoxSubMenu::InitShop() {
    flowChecker = FlowChecker();
    lootBoxesOfType = PrefsLootBoxes::GetLootBoxesOfTypeQuantity(lootBoxType);
    // A guarantee that is already wired is kept; the component is looked up only when there is
    // none.
    if (!lootGuaranteeItem) lootGuaranteeItem = GetComponent<LootGuaranteeItem>();
    if (LootGuaranteeItem* g = lootGuaranteeItem.Get()) g->lootBoxType = lootBoxType;
    if (LootBoxDescription* d = lootboxDescription.Get()) d->Init();
    tween_showUpDelay = TweenValue(SHOW_UP_DELAY, nullptr);
    tween_showUpDelay.onComplete = [this] {
        // BeginShowUp left the state at FLOW_TO_ON for the wait and would refuse a second show, so
        // it is put back to OFF first.
        flowChecker.currState = FlowChecker::FlowState::OFF;
        ShowUp(true);
    };
}

void LootBoxSubMenu::PrepareLootOfShop(bool openAll) {
    // The boxes spent and everything they hold land in one save, or none of it does.
    const engine::PlayerPrefs::SaveBatch batch;
    // With 4 boxes held, opening all gives n = 4 and leaves 0, while a single opening leaves 3.
    // Opening all with none held rolls nothing.
    const int n = openAll ? lootBoxesOfType : 1;
    OnLootBoxesOpened(n);
    UnitedLoot_Start();
    for (int b = 0; b < n; ++b) {
        // Each list is copied into the piles before the next roll reuses it.
        if (MyList<Loot*>* main = GetLootList())
            for (int i = 0; i <= main->LastID(); ++i)
                if (const Loot* loot = (*main)[i]) UnitedLoot_Add(*loot);
        if (MyList<Loot*>* extra = GetExtraLootList())
            for (int i = 0; i <= extra->LastID(); ++i)
                if (const Loot* loot = (*extra)[i]) UnitedLoot_Add(*loot);
    }
    UnitedLoot_End();
    // A single opening with an empty stock would give -1, so the count stops at 0.
    lootBoxesOfType = std::max(0, lootBoxesOfType - n);
    PrefsLootBoxes::SetLootBoxesOfTypeQuantity(lootBoxType, lootBoxesOfType, true);
    if (MM_Btn_Inventory* tab = MM_Btn_Inventory::inst.Get()) tab->CheckAndStartNotif();
}

// The sum is made in 64 bits so that a large addition cannot overflow int before the clamp. A
// negative quantity takes boxes away but stops at 0: 2 held and -5 added leaves 0.
void LootBoxSubMenu::AddLootBoxesToShop(int quantityToAdd, bool write) {
    // Held boxes stop at the stored bound: a count past it would read as none at the next start.
    lootBoxesOfType = static_cast<int>(std::clamp<int64_t>(int64_t{lootBoxesOfType} + quantityToAdd, 0,
                                                           PrefsLootBoxes::MAX_LOOT_BOXES_OF_TYPE));
    PrefsLootBoxes::SetLootBoxesOfTypeQuantity(lootBoxType, lootBoxesOfType, write);
}

void LootBoxSubMenu::ShowTooFewCores() {
    // The shop sells the cores; without one the toast says so and nothing changes.
    if (IAP_Controller* shop = IAP_Controller::inst.Get(); shop && shop->ShowUp(true, nullptr, nullptr, nullptr))
        return;
    if (OopsMsg* toast = OopsMsg::inst.Get()) toast->ShowUp(toast->CORES_OOPS, 0.0f, -520.0f);
}

// The guarantee is prepared before the description appears, so a description that reads it finds
// it up to date.
void LootBoxSubMenu::PrepareDescriptionOfShop() {
    if (LootGuaranteeItem* g = lootGuaranteeItem.Get()) g->CheckAndPrepareGuarantee();
    if (LootBoxDescription* d = lootboxDescription.Get()) d->ShowUp();
}

// Returns true only when the caller should animate now. A panel that is ON or on its way there is
// refused; one that is still hiding may turn round.
bool LootBoxSubMenu::BeginShowUp(bool ignoreDelay) {
    const auto s = flowChecker.currState;
    if (s != FlowChecker::FlowState::OFF && s != FlowChecker::FlowState::FLOW_TO_OFF) return false;
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_ON;
    if (!ignoreDelay) {
        // The state is already FLOW_TO_ON, so another ShowUp during the wait is refused and the
        // delay is not restarted.
        tween_showUpDelay.Start();
        return false;
    }
    GetGameObject().SetActive(true);
    return true;
}

bool LootBoxSubMenu::BeginHideDown() {
    const auto s = flowChecker.currState;
    if (s != FlowChecker::FlowState::ON && s != FlowChecker::FlowState::FLOW_TO_ON) return false;
    // Without this, a show still waiting for its delay would bring the panel back after it was
    // hidden.
    tween_showUpDelay.Break();
    flowChecker.currState = FlowChecker::FlowState::FLOW_TO_OFF;
    return true;
}

void LootBoxSubMenu::BuildButtonTween(TweenValue& tween, engine::Ref<engine::RectTransform>& button, float hiddenY,
                                      float& deltaY) {
    // The distance is measured from where the button stands now, so this must run before a tween
    // has moved it. With hiddenY -550 and the button at 200, deltaY is 750: v = 0 puts it at -550
    // and v = 1 back at 200.
    deltaY = (button ? button->anchoredPosition.y : hiddenY) - hiddenY;
    // The button, deltaY and, below, the tween are captured by reference, so they must be members
    // that live as long as the panel and are not moved.
    tween = TweenValue(LootBoxesMenuController::btns_showHide_time, [this, &button, hiddenY, &deltaY](float v) {
        engine::RectTransform* rt = button.Get();
        if (!rt) return;
        rt->anchoredPosition = {0.0f, hiddenY + deltaY * v};
        // OutBack runs past 1 before it settles. The position may follow it, but the scale is
        // capped: at v = 1.1 the button rises above its place without growing beyond full size.
        const float s = std::min(v, 1.0f);
        rt->GetTransform().localScale = {s, s, 1.0f};
    });
    // The direction is read when the tween ends, not when it is built, so one tween serves both
    // ways and a hide turned into a show ends ON. Deact is virtual and runs the panel's own
    // version.
    tween.onComplete = [this, &tween] {
        if (tween.direction == Tween::Direction::FORWARD)
            flowChecker.currState = FlowChecker::FlowState::ON;
        else
            Deact();
    };
}

// The curve is looked up in the menu on every step, so a shake without a menu leaves the angle as
// it is.
void LootBoxSubMenu::BuildShakeTween(TweenValue& tween, engine::Ref<engine::RectTransform>& button) {
    tween = TweenValue(LootBoxesMenuController::btnsShake_fx_time, [&button](float v) {
        engine::RectTransform* rt = button.Get();
        const LootBoxesMenuController* menu = LootBoxesMenuController::inst.Get();
        if (!rt || !menu) return;
        rt->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, menu->curve_btnsShake_fx.Evaluate(v)});
    });
}

// Easing, direction and time are set anew on each run because the show and the hide share a tween
// but differ in all three. The shake passes no easing, as its curve already gives the motion its
// shape.
void LootBoxSubMenu::RunForward(TweenValue& tween, float time, const Easing* easing) {
    tween.easing = easing;
    tween.direction = Tween::Direction::FORWARD;
    tween.SetTime(time);
    tween.Start();
}

void LootBoxSubMenu::RunBackward(TweenValue& tween, float time, const Easing* easing) {
    tween.easing = easing;
    tween.direction = Tween::Direction::BACKWARD;
    tween.SetTime(time);
    tween.Start();
}

}  // namespace game
