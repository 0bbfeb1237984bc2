#include "game/inventory/ItemsScrollListController.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/battle/equipment/EquipItem.h"

namespace game {

void ItemsScrollListController::Awake() {
    inst = this;
}

int ItemsScrollListController::SortedPlace(const EquipItem& item) const {
    // After the cards it ties with.
    int place = 0;
    for (const engine::Ref<EquipItem>& ref : items) {
        const EquipItem* other = ref.Get();
        if (!other) continue;
        const bool before = other->currRarityLevel() > item.currRarityLevel() ||
                            (other->currRarityLevel() == item.currRarityLevel() &&
                             other->Item_Unique_ID <= item.Item_Unique_ID);
        if (!before) break;
        ++place;
    }
    return place;
}

void ItemsScrollListController::AddItemOnScene(EquipItem* item, bool fitRect) {
    if (!item) return;
    items.insert(items.begin() + SortedPlace(*item), engine::Ref<EquipItem>(item));
    if (fitRect && IsActiveAndEnabled()) StartRoutine(FitRectCourotine());
}

void ItemsScrollListController::SortItemOnScene(EquipItem* item, int /*currID*/) {
    if (!item) return;
    std::erase_if(items, [&](const engine::Ref<EquipItem>& ref) { return !ref || ref.Get() == item; });
    items.insert(items.begin() + SortedPlace(*item), engine::Ref<EquipItem>(item));
}

void ItemsScrollListController::PlanItemForDestroying(EquipItem* item, bool realItem) {
    if (!item) return;
    if (realItem)
        std::erase_if(items, [&](const engine::Ref<EquipItem>& ref) { return !ref || ref.Get() == item; });
    item->GetGameObject().SetActive(false);
    plannedForDestroying.emplace_back(item);
}

void ItemsScrollListController::DestroyPlanned() {
    for (const engine::Ref<EquipItem>& ref : plannedForDestroying)
        if (EquipItem* item = ref.Get()) engine::Destroy(&item->GetGameObject());
    plannedForDestroying.clear();
}

engine::Routine ItemsScrollListController::FitRectCourotine() {
    const engine::Ref<ItemsScrollListController> self(this);  // it runs on the tween host
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (!self) co_return;
    int visible = 0;
    for (const engine::Ref<EquipItem>& ref : items)
        if (const EquipItem* item = ref.Get(); item && item->GetGameObject().ActiveSelf()) ++visible;
    visibleCards = visible;
}

void ItemsScrollListController::ResetStatics() {
    inst = nullptr;
}

}  // namespace game
