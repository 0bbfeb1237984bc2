#pragma once
// The inventory's card list: the order of the cards (rarity descending, then base id, as the
// pools' rarity index files them; a card's sibling place is its index in siblingItemsList),
// the four ways the list is filled (the inventory view, the merge view, the view after the
// first pick of a merge and the view after a merge), the shrink before a refill, the staggered
// pop-in of the cards, and the cards parked until the inventory finishes hiding. Fills only
// show, hide, scale and re-badge existing cards; the pools create and remove them.
#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/TweenValue.h"

namespace game {

class EquipItem;

class ItemsScrollListController : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    // From the inventory's start-up, after the pools: every owned card in display order.
    void Init();

    void AddItemOnScene(EquipItem* item, bool fitRect);
    // Moves the card to its place in the pools' rarity index; currID -1: looked up.
    void SortItemOnScene(EquipItem* item, int currID);
    // With realItem the card leaves the list; it is parked out of sight until destroyed.
    void PlanItemForDestroying(EquipItem* item, bool realItem);
    void DestroyPlannedItems();

    void PrepareItemsList_forInvMenu_onShowUp();
    void PrepareItemsList_forInvMenu();
    void PrepareItemsList_forMergeSystem();
    void UpdateItemsList_inMergeSystem(EquipItem* selectedItem, bool afterMerge);
    void ToggleItems_ForInvMenu();
    void ToggleItems_ForMergeSystem();
    void ToggleItems_InMergeSystem(EquipItem* selectedItem);

    // Waits two frames, then fits the content to its first and last visible card. Run it on
    // the tween host, so it survives the panel being hidden.
    engine::Routine FitRectCourotine();
    int VisibleCount() const;

    static void ResetStatics();

    static inline engine::Ref<ItemsScrollListController> inst;

    engine::Ref<engine::RectTransform> rt;  // the list content, parent of every card
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> junkyard;
    float time_hideDown = 0.2f;
    float time_showUpDelay = 0.028f;
    float rotationZ_hideDown = -90.0f;
    TweenValue tween_hideDown;
    std::vector<engine::Ref<EquipItem>> siblingItemsList;
    std::vector<engine::Ref<EquipItem>> itemsToDestroy;

private:
    // Starts every fill: content back at the origin, running pop-ins stopped.
    void BeginFill();
    // Ends every fill.
    void EndFill();
    void PopIn(EquipItem& item, int& k, bool fromZero);
    void ToggleThenFill(std::function<void()> fill);
    int IndexOf(const EquipItem* item) const;
    void ApplySiblingOrder();
};

}  // namespace game
