/*
 * Keeps a box type's saved countdown and item ID in step with stepsLeft and the preview instance.
 * CheckAndPrepareGuarantee is the hub: a saved count of zero or less opens a new round, and a
 * positive one restores the round in progress. TryGetGuarantee and CheckIfTheSameItem end a round
 * by saving zero and then calling the hub, which reads the saved value and not the member.
 */
#include "game/lootboxes/LootGuaranteeItem.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PrefsLootBoxes.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/lootboxes/Loot.h"

namespace game {

void LootGuaranteeItem::CheckAndPrepareGuarantee() {
    const int savedSteps = PrefsLootBoxes::GetGuaranteeStepsLeftForLBtype(lootBoxType);
    ItemsScrollListController* list = ItemsScrollListController::inst.Get();
    if (savedSteps <= 0) {
        if (EquipItem* old = guarantItem.Get(); old && list) list->PlanItemForDestroying(old, false);
        // MakePreview leaves guarantItem as it was when it gets no instance, so the reference is
        // cleared first and cannot keep pointing at an item planned for destruction.
        guarantItem = nullptr;
        MakePreview(-1);
        // The ID is read back from the instance received, since the request of -1 names no base.
        if (EquipItem* preview = guarantItem.Get())
            PrefsLootBoxes::SetGuaranteeItemIDforLBtype(lootBoxType, preview->Item_Unique_ID);
        PrepareSpecs();
        stepsLeft = steps;
        PrefsLootBoxes::SetGuaranteeStepsLeftForLBtype(lootBoxType, stepsLeft);
        return;
    }
    stepsLeft = savedSteps;
    const int savedID = PrefsLootBoxes::GetGuaranteeItemIDforLBtype(lootBoxType);
    // A preview that already matches the saved ID is kept, so repeated shows of the panel do not
    // create further instances.
    if (EquipItem* current = guarantItem.Get()) {
        if (savedID >= 0 && current->Item_Unique_ID == savedID) {
            PrepareSpecs();
            return;
        }
        if (list) list->PlanItemForDestroying(current, false);
        guarantItem = nullptr;
    }
    MakePreview(savedID);
    // A saved base that no template has any more was replaced by a random one: keep that one,
    // so the item announced is the item delivered, across shows and restarts.
    if (EquipItem* preview = guarantItem.Get(); preview && preview->Item_Unique_ID != savedID) {
        engine::Log::Info("LootGuaranteeItem: saved base " + std::to_string(savedID) + " has no template; base " +
                          std::to_string(preview->Item_Unique_ID) + " is guaranteed instead");
        PrefsLootBoxes::SetGuaranteeItemIDforLBtype(lootBoxType, preview->Item_Unique_ID);
    }
    PrepareSpecs();
}

// With steps at 3, the calls of a round save 2, 1 and 0; the first two return null and the third
// returns the loot.
MyList<Loot*>* LootGuaranteeItem::TryGetGuarantee() {
    // A box opened before any show of its panel in this run counts from the saved countdown.
    if (!guarantItem) CheckAndPrepareGuarantee();
    stepsLeft -= 1;
    PrefsLootBoxes::SetGuaranteeStepsLeftForLBtype(lootBoxType, stepsLeft);
    if (stepsLeft > 0) return nullptr;
    EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    EquipItem* preview = guarantItem.Get();
    if (!pools || !preview) return nullptr;
    // The loot is generated before the next call, because that call retires this preview and picks
    // the next round's item.
    MyList<Loot*>& loot = pools->GenerateLoot(preview, rarLvl, true);
    CheckAndPrepareGuarantee();
    return &loot;
}

void LootGuaranteeItem::CheckIfTheSameItem(const EquipItem* lootedItem) {
    const EquipItem* preview = guarantItem.Get();
    if (!preview || !lootedItem) return;
    // With rarLvl at 3, a drop of the same base at level 2 leaves the countdown alone, while level
    // 3 or 4 restarts it.
    if (lootedItem->Item_Unique_ID != preview->Item_Unique_ID || lootedItem->currRarityLevel() < rarLvl) return;
    stepsLeft = 0;
    PrefsLootBoxes::SetGuaranteeStepsLeftForLBtype(lootBoxType, stepsLeft);
    CheckAndPrepareGuarantee();
}

void LootGuaranteeItem::MakePreview(int uid) {
    EquipTypePoolsController* pools = EquipTypePoolsController::inst.Get();
    if (!pools) return;
    EquipItem* preview = pools->GetInstance(uid);
    if (!preview) return;
    guarantItem = preview;
    engine::Transform& t = preview->GetTransform();
    if (const ItemsScrollListController* list = ItemsScrollListController::inst.Get(); list && list->junkyard)
        t.SetParent(list->junkyard.Get(), false);
    // Cleared first, so an item without a picture does not show the previous one's. The picture is
    // taken from the second child, hence the check for more than one.
    itemSprite.clear();
    if (t.ChildCount() > 1)
        if (const engine::Image* img = t.GetChild(1)->GetGameObject().GetComponent<engine::Image>())
            itemSprite = img->sprite;
    preview->GetGameObject().SetActive(false);
}

void LootGuaranteeItem::PrepareSpecs() {
    const EquipItem* preview = guarantItem.Get();
    if (!preview) {
        specs.clear();
        return;
    }
    // The specs are copied into this object's vector, so setting them to rarLvl leaves the
    // preview's own list as it is.
    specs = preview->upgradeableSpecs;
    for (EquipmentSpec& spec : specs) spec.Init({-1, -1}, rarLvl, false);
}

}  // namespace game
