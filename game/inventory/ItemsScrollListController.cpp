/*
 * Keeps the inventory's cards in one ordered list that mirrors their order in the scene, and fills
 * the view from it for the inventory, the merge panel or one selected card. The order comes from
 * the item pools, so a new card is added at the end and then moved to its pool place. A switch of
 * view first shrinks the visible cards, then runs a fill that decides which cards are active, sets
 * their marks and poses, and starts a routine that fits the content's size. Removed cards are
 * parked and destroyed later in one go.
 */
#include "game/inventory/ItemsScrollListController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/TweenController.h"
#include "game/inventory/MergeSystem.h"

namespace game {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
// Undoes what the hide tween or a broken pop-in left on a card; without it a card could be active
// yet shrunk to nothing.
void ResetPose(EquipItem& item) {
    item.GetTransform().localScale = engine::Vector3::One();
    item.GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
}
}  // namespace

void ItemsScrollListController::Awake() {
    inst = this;
}

void ItemsScrollListController::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void ItemsScrollListController::ResetStatics() {
    inst = nullptr;
}

void ItemsScrollListController::Init() {
    inst = this;
    if (!rt) rt = GetComponent<engine::RectTransform>();
    if (!trans) trans = rt ? &rt->GetTransform() : &GetTransform();
    siblingItemsList.clear();
    siblingItemsList.reserve(20);
    if (const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get()) {
        // Walks the pool groups from the last key to the first, and each group in its own order.
        // SortItemOnScene counts places by the same walk, so the two must stay alike.
        for (auto it = pools->instances_rarLvl_primID.rbegin(); it != pools->instances_rarLvl_primID.rend(); ++it) {
            for (int i = 0; i <= it->second.LastID(); ++i) {
                EquipItem* item = it->second[i];
                item->GetTransform().SetParent(trans.Get(), false);
                item->GetTransform().SetAsLastSibling();
                siblingItemsList.emplace_back(item);
            }
        }
    }
    tween_hideDown = TweenValue(
        time_hideDown,
        [this](float v) {
            // Runs backward, so v falls from 1 to 0: at 0.5 a card has half its size and half of
            // rotationZ_hideDown. It ends at scale 0, so the next fill has to restore the pose.
            for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
                if (EquipItem* item = ref.Get()) {
                    item->GetTransform().localScale = {v, v, v};
                    item->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, rotationZ_hideDown * v});
                }
            }
        },
        &Easing::OutQuad::inst);
    tween_hideDown.direction = Tween::Direction::BACKWARD;
    itemsToDestroy.clear();
    itemsToDestroy.reserve(15);
}

int ItemsScrollListController::IndexOf(const EquipItem* item) const {
    for (size_t i = 0; i < siblingItemsList.size(); ++i)
        if (siblingItemsList[i].Get() == item) return static_cast<int>(i);
    return -1;
}

void ItemsScrollListController::ApplySiblingOrder() {
    for (size_t i = 0; i < siblingItemsList.size(); ++i)
        if (EquipItem* item = siblingItemsList[i].Get()) item->GetTransform().SetSiblingIndex(static_cast<int>(i));
}

// The item should already be in the pools: one that isn't found there keeps the last place it gets
// here.
void ItemsScrollListController::AddItemOnScene(EquipItem* item, bool fitRect) {
    if (!item) return;
    if (trans) {
        item->GetTransform().SetParent(trans.Get(), false);
        item->GetTransform().SetAsLastSibling();
    }
    siblingItemsList.emplace_back(item);
    SortItemOnScene(item, static_cast<int>(siblingItemsList.size()) - 1);
    if (fitRect && TweenController::inst) TweenController::inst->StartRoutine(FitRectCourotine());
}

void ItemsScrollListController::SortItemOnScene(EquipItem* item, int currID) {
    if (!item) return;
    // currID is only a hint. If it is out of range or points at another card, the list is
    // searched, and an unlisted item changes nothing.
    if (currID < 0 || currID >= static_cast<int>(siblingItemsList.size()) || siblingItemsList[static_cast<size_t>(currID)].Get() != item)
        currID = IndexOf(item);
    if (currID < 0) return;
    const EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return;
    // The place is the number of pooled items walked before this one. With 2 items in the first
    // group visited, the second item of the next group gets 2 + 1 = 3.
    int place = 0;
    bool found = false;
    for (auto it = pools->instances_rarLvl_primID.rbegin(); it != pools->instances_rarLvl_primID.rend() && !found; ++it) {
        for (int i = 0; i <= it->second.LastID(); ++i) {
            if (it->second[i] == item) {
                found = true;
                break;
            }
            ++place;
        }
    }
    if (!found) return;
    // The pools can hold more items than the list, so the place is capped at the last index. With
    // 5 cards the cap is 4; after the erase 4 cards remain, and inserting at 4 is still valid as
    // the end.
    place = std::min(place, static_cast<int>(siblingItemsList.size()) - 1);
    engine::Ref<EquipItem> moved = siblingItemsList[static_cast<size_t>(currID)];
    siblingItemsList.erase(siblingItemsList.begin() + currID);
    siblingItemsList.insert(siblingItemsList.begin() + place, moved);
    ApplySiblingOrder();
}

// Takes the card out of sight now and leaves its destruction to DestroyPlannedItems. With realItem
// it also leaves the list, so fills and sorting no longer touch it; the pools are not changed
// here.
void ItemsScrollListController::PlanItemForDestroying(EquipItem* item, bool realItem) {
    if (!item) return;
    if (realItem) {
        const int i = IndexOf(item);
        if (i >= 0) siblingItemsList.erase(siblingItemsList.begin() + i);
    }
    if (junkyard) item->GetTransform().SetParent(junkyard.Get(), false);
    item->GetGameObject().SetActive(false);
    itemsToDestroy.emplace_back(item);
}

void ItemsScrollListController::DestroyPlannedItems() {
    for (const engine::Ref<EquipItem>& ref : itemsToDestroy)
        if (EquipItem* item = ref.Get()) engine::Destroy(&item->GetGameObject());
    itemsToDestroy.clear();
}

int ItemsScrollListController::VisibleCount() const {
    int visible = 0;
    for (const engine::Ref<EquipItem>& ref : siblingItemsList)
        if (const EquipItem* item = ref.Get(); item && item->GetGameObject().ActiveSelf()) ++visible;
    return visible;
}

void ItemsScrollListController::BeginFill() {
    if (rt) rt->anchoredPosition = {0.0f, 0.0f};
    // Pop-ins still waiting or running from an earlier fill would go on scaling cards that this
    // fill poses anew.
    for (const engine::Ref<EquipItem>& ref : siblingItemsList)
        if (EquipItem* item = ref.Get()) item->tweenShowUp.Break();
}

void ItemsScrollListController::EndFill() {
    if (TweenController::inst) TweenController::inst->StartRoutine(FitRectCourotine());
}

// k counts the cards shown so far, so they appear one after another: the first waits no time, the
// third two delays. Without fromZero the card keeps its present scale until its tween changes it.
void ItemsScrollListController::PopIn(EquipItem& item, int& k, bool fromZero) {
    if (fromZero) item.GetTransform().localScale = engine::Vector3::Zero();
    item.GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
    item.tweenShowUp.SetDelay(time_showUpDelay * static_cast<float>(k));
    item.tweenShowUp.Start();
    ++k;
}

// Shows the cards at full size at once, with no pop-in, for use while the panel itself slides in.
// Worn items stay hidden because their slot shows them.
void ItemsScrollListController::PrepareItemsList_forInvMenu_onShowUp() {
    BeginFill();
    for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
        EquipItem* item = ref.Get();
        if (!item) continue;
        item->GetGameObject().SetActive(item->IsUnlocked() && !item->selectedInSlot);
        ResetPose(*item);
        item->Prepare(false);
        SetActive(item->mergeUnavailableNotif, false);
        SetActive(item->selectedInSlotNotif, false);
    }
    EndFill();
}

void ItemsScrollListController::PrepareItemsList_forInvMenu() {
    BeginFill();
    int k = 0;
    for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
        EquipItem* item = ref.Get();
        if (!item) continue;
        const bool show = item->IsUnlocked() && !item->selectedInSlot;
        item->GetGameObject().SetActive(show);
        item->Prepare(false);
        SetActive(item->mergeUnavailableNotif, false);
        SetActive(item->selectedInSlotNotif, false);
        if (show) {
            PopIn(*item, k, true);
        } else {
            ResetPose(*item);
        }
    }
    EndFill();
}

void ItemsScrollListController::PrepareItemsList_forMergeSystem() {
    BeginFill();
    MergeSystem* merge = MergeSystem::inst.Get();
    int k = 0;
    for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
        EquipItem* item = ref.Get();
        if (!item) continue;
        // Unlike the inventory fills, this one lets worn items through and marks them. Without a
        // merge system no card is shown.
        const bool show = item->IsUnlocked() && merge && merge->IsInMergeableGroup(item);
        item->GetGameObject().SetActive(show);
        SetActive(item->go_notificationNewItem, false);
        SetActive(item->selectedInSlotNotif, item->selectedInSlot != nullptr);
        SetActive(item->mergeUnavailableNotif, false);
        if (show) {
            PopIn(*item, k, true);
        } else {
            ResetPose(*item);
        }
    }
    EndFill();
}

void ItemsScrollListController::UpdateItemsList_inMergeSystem(EquipItem* selectedItem, bool afterMerge) {
    if (!selectedItem) return;
    BeginFill();
    MergeSystem* merge = MergeSystem::inst.Get();
    int k = 0;
    for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
        EquipItem* item = ref.Get();
        if (!item) continue;
        // Leaves the copies of the selected item, at whatever rarity, minus those already placed
        // in the merge slots.
        const bool show = item->IsUnlocked() && item->Item_Unique_ID == selectedItem->Item_Unique_ID &&
                          !(merge && merge->CheckSelectedInMsolt(item));
        item->GetGameObject().SetActive(show);
        // Hidden cards keep their pose here; the inventory and merge group fills set it again for
        // every card.
        if (!show) continue;
        SetActive(item->go_notificationNewItem, false);
        SetActive(item->selectedInSlotNotif, item->selectedInSlot != nullptr);
        bool unavailable = !(merge && merge->IsInMergeableGroup(item));
        // Before a merge, a card must also match the selected rarity: with level 2 selected, a
        // level 1 card is marked even if its own group could merge. After a merge, only its group
        // counts.
        if (!afterMerge && item->currRarityLevel() != selectedItem->currRarityLevel()) unavailable = true;
        SetActive(item->mergeUnavailableNotif, unavailable);
        if (afterMerge) {
            ResetPose(*item);
        } else {
            PopIn(*item, k, false);
        }
    }
    EndFill();
}

// With nothing visible there is nothing to shrink, so the fill runs at once. Otherwise it waits
// for the hide tween, and a second call before the end replaces the waiting fill.
void ItemsScrollListController::ToggleThenFill(std::function<void()> fill) {
    if (VisibleCount() == 0) {
        fill();
        return;
    }
    tween_hideDown.onComplete = std::move(fill);
    tween_hideDown.Start();
}

void ItemsScrollListController::ToggleItems_ForInvMenu() {
    ToggleThenFill([this] { PrepareItemsList_forInvMenu(); });
}

void ItemsScrollListController::ToggleItems_ForMergeSystem() {
    ToggleThenFill([this] { PrepareItemsList_forMergeSystem(); });
}

void ItemsScrollListController::ToggleItems_InMergeSystem(EquipItem* selectedItem) {
    // Held as a Ref because the card may be destroyed while the hide tween runs; the fill is then
    // skipped.
    const engine::Ref<EquipItem> selected(selectedItem);
    ToggleThenFill([this, selected] {
        if (EquipItem* item = selected.Get()) UpdateItemsList_inMergeSystem(item, false);
    });
}

engine::Routine ItemsScrollListController::FitRectCourotine() {
    const engine::Ref<ItemsScrollListController> self(this);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The controller may be gone after the two frames, so self is tested before the member rt is
    // read.
    if (!self || !rt) co_return;
    // Forces the layout now, so the positions read below belong to the cards that are active at
    // this moment.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    const EquipItem* first = nullptr;
    const EquipItem* last = nullptr;
    for (const engine::Ref<EquipItem>& ref : siblingItemsList) {
        const EquipItem* item = ref.Get();
        if (!item || !item->GetGameObject().ActiveSelf()) continue;
        if (!first) first = item;
        last = item;
    }
    auto y = [](const EquipItem* item, float missing) {
        const engine::RectTransform* r = item ? item->rt.Get() : nullptr;
        return r ? r->anchoredPosition.y : missing;
    };
    // The size is the distance between the first and last active card: y of -80 and -560 gives
    // 480. A single card gives 0, and with no active card the defaults give 10.
    rt->sizeDelta = {rt->sizeDelta.x, std::fabs(std::fabs(y(first, 0.0f)) - std::fabs(y(last, 10.0f)))};
    rt->anchoredPosition = {0.0f, 0.0f};
}

}  // namespace game
