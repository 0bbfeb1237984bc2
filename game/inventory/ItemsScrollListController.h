#pragma once
// The inventory's list of item cards. So far the order of the cards (rarity descending, then
// base id), the cards queued for destruction and the refit of the list to its visible cards.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace game {

class EquipItem;

class ItemsScrollListController : public engine::Behaviour {
public:
    void Awake() override;

    // Puts a new card at its sorted place; with fitRect the list is refitted too.
    void AddItemOnScene(EquipItem* item, bool fitRect);
    // Moves a card to its sorted place; currID -1: its current place is looked up.
    void SortItemOnScene(EquipItem* item, int currID);
    // With realItem the card leaves the list; it is parked out of sight until DestroyPlanned.
    void PlanItemForDestroying(EquipItem* item, bool realItem);
    // When the inventory or loot-box screen closes.
    void DestroyPlanned();
    // Waits two frames, then fits the list to its visible cards. Started on the tween host.
    engine::Routine FitRectCourotine();

    static void ResetStatics();

    static inline engine::Ref<ItemsScrollListController> inst;
    std::vector<engine::Ref<EquipItem>> items;
    std::vector<engine::Ref<EquipItem>> plannedForDestroying;
    int visibleCards = 0;  // at the last refit

private:
    int SortedPlace(const EquipItem& item) const;
};

}  // namespace game
