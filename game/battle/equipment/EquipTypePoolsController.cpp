/*
 * Turns the saved ownership records into live item cards and keeps those cards in two indexes: by
 * base id with the rarest first, and by rarity level with rising base ids. Init reads the
 * templates and rebuilds the owned instances, and has to run before the rest. After that
 * InstantiateItem and RemoveItem change the store and both indexes together, and
 * ItemHasNewRarityLvl refiles a card whose rarity changed. A template's position p is the common
 * key: it selects the template, its robot-side component, and the origin of each card made from
 * it.
 */
#include "game/battle/equipment/EquipTypePoolsController.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/ui/UiCopy.h"
#include "game/battle/AbstractEquipment.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipTypePool.h"
#include "game/core/Easing.h"
#include "game/core/save/PrefsInventory.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/lootboxes/Loot.h"

namespace game {

// Defined here, where Loot is a complete type, because destroying lootEntry needs its full
// definition.
EquipTypePoolsController::EquipTypePoolsController() = default;
EquipTypePoolsController::~EquipTypePoolsController() = default;

void EquipTypePoolsController::OnDestroy() {
    // Only the registered controller clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (inst == this) inst = nullptr;
}

void EquipTypePoolsController::ResetStatics() {
    inst = nullptr;
}

void EquipTypePoolsController::Init() {
    inst = this;
    std::vector<EquipItem*> templates;
    GetGameObject().GetComponentsInChildren(templates, true);
    itemsPrefabs.assign(templates.begin(), templates.end());
    const int n = static_cast<int>(itemsPrefabs.size());
    abstractEquipmentFromPrefabs = MyList<engine::Ref<AbstractEquipment>>(n);
    instances_primID_rarLvl.clear();

    std::vector<EquipTypePool*> pools;
    GetGameObject().GetComponentsInChildren(pools, true);
    for (EquipTypePool* pool : pools) {
        std::vector<EquipItem*> pooled;
        pool->GetGameObject().GetComponentsInChildren(pooled, true);
        // This walk must meet the templates in the same order as itemsPrefabs, because both lists
        // are read with the same p. That holds as long as each template sits under exactly one
        // pool; one outside the pools, or under two nested ones, would shift the entries after it.
        for (EquipItem* tmpl : pooled) {
            // Equipment still waiting is set up by its first need instead.
            abstractEquipmentFromPrefabs.Add(engine::Ref<AbstractEquipment>());
            tmpl->equipmentPart.WhenBuilt(
                [this, tmpl, p = abstractEquipmentFromPrefabs.LastID()] { AdoptEquipment(*tmpl, p); });
            tmpl->equipType = pool->eqType;
        }
    }
    inited = true;

    MyList<EquipItem*> startup(3 * (n > 0 ? n : 1));
    for (int p = 0; p < n; ++p) {
        EquipItem* tmpl = itemsPrefabs[static_cast<size_t>(p)].Get();
        if (!tmpl) continue;
        const int u = tmpl->Item_Unique_ID;
        const int q = PrefsInventory::GetEquipItemInstancesQuantity(u);
        // Each base gets a list even when nothing of it is owned, so a found entry can still be
        // empty.
        MyList<EquipItem*>& byBase =
            instances_primID_rarLvl.insert_or_assign(u, MyList<EquipItem*>(q < 2 ? 10 : 3 * q)).first->second;
        if (q <= 0) {
            // A negative authored price always passes: such an item starts owned but locked.
            if (PrefsInventory::GetItemID_PaidAmount({u, -1}) >= tmpl->Price) {
                EquipItem& item = MakeInstance(p, 0);
                byBase.Add(&item);
                startup.Add(&item);
                PrefsInventory::SetEquipItemInstancesQuantity(u, 1);
            }
            continue;
        }
        // The quantity is the number of sub ids handed out, not of items owned. With q = 3 and sub
        // id 1 dead, the cards made are 0 and 2, and they keep those ids.
        MyList<EquipItem*> alive(q);
        for (int s = 0; s < q; ++s)
            if (PrefsInventory::GetItem_ID_Instance_isAlive(u, s)) alive.Add(&MakeInstance(p, s));
        // Exchange sort, highest rarity first: 1, 3, 2 becomes 3, 1, 2 and then 3, 2, 1. Cards of
        // equal rarity can trade places along the way, so their order does not follow the sub ids.
        for (int i = 0; i <= alive.LastID(); ++i)
            for (int j = i + 1; j <= alive.LastID(); ++j)
                if (alive[j]->currRarityLevel() > alive[i]->currRarityLevel()) alive.SwapItems(i, j);
        for (int i = 0; i <= alive.LastID(); ++i) {
            startup.Add(alive[i]);
            byBase.Add(alive[i]);
        }
    }

    instances_rarLvl_primID.clear();
    for (int i = 0; i <= startup.LastID(); ++i)
        AddItem_byRarLvl(startup[i]);

    // One entry serves every loot roll. lootEntry owns it and the list only points to it, so a
    // caller has to take lootedItem before the next GenerateLoot overwrites it.
    lootEntry = std::make_unique<Loot>(LootType::EQUIP, 0);
    loot = MyList<Loot*>(1);
    loot.Add(lootEntry.get());
}

// Makes a bare card under this controller: the authored values are copied, but no sub id is given,
// and neither store nor indexes know of it. The caller must pass a valid p whose template still
// exists.
EquipItem& EquipTypePoolsController::CopyTemplate(int p) {
    const EquipItem& tmpl = *itemsPrefabs[static_cast<size_t>(p)];
    engine::GameObject& card = engine::CopyUiObject(tmpl.GetGameObject(), &GetTransform());
    const engine::Vector3 pos = tmpl.GetTransform().localPosition;
    card.GetTransform().localPosition = {pos.x, pos.y, 0.0f};
    card.GetTransform().localScale = engine::Vector3::One();
    EquipItem& copy = card.AddComponent<EquipItem>();
    copy.CopyAuthoredFrom(tmpl);
    return copy;
}

// Rarity and upgrade level are not passed in, so a card's progress has to be in the store under
// its sub id.
EquipItem& EquipTypePoolsController::MakeInstance(int p, int subID) {
    EquipItem& copy = CopyTemplate(p);
    copy.Init(itemsPrefabs[static_cast<size_t>(p)]->equipType, subID, p);
    return copy;
}

// Appends, then moves the item in front of the first larger base id. Adding 5 to 2, 5, 9 gives 2,
// 5, 9, 5 and then 2, 5, 5, 9, so equal ids stay in order of arrival. With no larger id the item
// stays at the end.
void EquipTypePoolsController::AddItem_byRarLvl(EquipItem* item) {
    auto it = instances_rarLvl_primID.find(item->currRarityLevel());
    if (it == instances_rarLvl_primID.end())
        it = instances_rarLvl_primID.emplace(item->currRarityLevel(), MyList<EquipItem*>(10)).first;
    MyList<EquipItem*>& list = it->second;
    list.Add(item);
    for (int i = 0; i < list.LastID(); ++i) {
        if (list[i]->Item_Unique_ID > item->Item_Unique_ID) {
            list.SetNewIndex(item, i, list.LastID());
            return;
        }
    }
}

// The same insertion with falling rarity: adding a 2 to 4, 2, 1 gives 4, 2, 2, 1. A newcomer goes
// behind its equals, so the first entry changes only when something rarer arrives.
void EquipTypePoolsController::AddItem_byPrimID(EquipItem* item) {
    auto it = instances_primID_rarLvl.find(item->Item_Unique_ID);
    if (it == instances_primID_rarLvl.end())
        it = instances_primID_rarLvl.emplace(item->Item_Unique_ID, MyList<EquipItem*>(10)).first;
    MyList<EquipItem*>& list = it->second;
    list.Add(item);
    for (int i = 0; i < list.LastID(); ++i) {
        if (list[i]->currRarityLevel() < item->currRarityLevel()) {
            list.SetNewIndex(item, i, list.LastID());
            return;
        }
    }
}

int EquipTypePoolsController::FindTemplateIndex(int uid) const {
    for (size_t p = 0; p < itemsPrefabs.size(); ++p)
        if (const EquipItem* tmpl = itemsPrefabs[p].Get(); tmpl && tmpl->Item_Unique_ID == uid)
            return static_cast<int>(p);
    return -1;
}

// This grants the item at once: by the time the list is returned, the instance is saved, indexed
// and has its card. From the wished item only the base id is used; its own rarity and level do not
// carry over.
MyList<Loot*>& EquipTypePoolsController::GenerateLoot(EquipItem* certainLootWish, int rarityLvl,
                                                      bool defaultUpgradeLvl) {
    int p = -1;
    if (certainLootWish) {
        p = FindTemplateIndex(certainLootWish->Item_Unique_ID);
    } else {
        p = engine::Random::Range(0, static_cast<int>(itemsPrefabs.size()));
    }
    // Catches a wish with an unknown base id, an empty template list and a template that no longer
    // exists. The old lootedItem is cleared so that the caller does not take the previous roll for
    // a new one.
    if (p < 0 || p >= static_cast<int>(itemsPrefabs.size()) || !itemsPrefabs[static_cast<size_t>(p)]) {
        engine::Log::Error("EquipTypePoolsController.GenerateLoot: no template for the wished item");
        if (lootEntry) lootEntry->lootedItem = nullptr;
        return loot;
    }
    EquipItem* tmpl = itemsPrefabs[static_cast<size_t>(p)].Get();

    int level = 1;
    if (!defaultUpgradeLvl) {
        // The best upgrade level owned of this base sets the range. With none owned, best stays -1
        // and the loot comes at level 1.
        int best = -1;
        if (auto it = instances_primID_rarLvl.find(tmpl->Item_Unique_ID); it != instances_primID_rarLvl.end())
            for (int i = 0; i <= it->second.LastID(); ++i)
                if (it->second[i]->currUpgradeLevel() > best) best = it->second[i]->currUpgradeLevel();
        if (best >= 1) {
            // The result runs from 1 to the whole part of m. If the constant were 0.5, a best
            // level of 10 would give m = 15 and a span of 14; a draw of 0.7 eases to 0.49, 14 *
            // 0.49 = 6.86 rounds to 7, and the level is 8. A best level of 1 would give m = 1.5, a
            // span of 0 and always level 1.
            const float r = engine::Random::Value();
            const float L = static_cast<float>(best);
            const float m = L * MAX_ADDITIONAL_UPGRADE_LVL_PERCENT + L;
            // Low levels are likelier: the draw is eased in before it scales the span.
            const float span = static_cast<float>(static_cast<int>(std::trunc(m)) - 1);
            level = 1 + engine::Mathf::RoundToInt(span * Easing::InQuad::inst.Evaluate(r));
        }
    }

    EquipItem* item = InstantiateItem(tmpl, rarityLvl, level, p);
    lootEntry->lootedItem = item;
    return loot;
}

EquipItem* EquipTypePoolsController::InstantiateItem(EquipItem* someItem, int baseItemRarityLvl,
                                                     int baseItemUpgradeLvl, int basePrefabID) {
    if (!someItem) return nullptr;
    const int u = someItem->Item_Unique_ID;
    int p = basePrefabID;
    // A caller that already knows the template index saves the search; a negative index means look
    // it up by base id.
    if (p < 0) p = FindTemplateIndex(u);
    if (p < 0 || p >= static_cast<int>(itemsPrefabs.size()) || !itemsPrefabs[static_cast<size_t>(p)]) {
        engine::Log::Error("EquipTypePoolsController.InstantiateItem: no template has base id " +
                           std::to_string(u));
        return nullptr;
    }
    // An item is whole in the store or not there at all, whoever grants it.
    const engine::PlayerPrefs::SaveBatch batch;
    // The record comes first because the card is given only its sub id and both indexes file it by
    // rarity. The upgrade also precedes the indexing, so the card is complete when the scroll list
    // receives it.
    const int s = CreateSilentItem(u, baseItemRarityLvl);
    EquipItem& copy = MakeInstance(p, s);
    if (baseItemUpgradeLvl > 1) EquipItemScreen::UpgradeNewItem(&copy, baseItemUpgradeLvl, 1);
    AddItem_byPrimID(&copy);
    AddItem_byRarLvl(&copy);
    if (ItemsScrollListController::inst) ItemsScrollListController::inst->AddItemOnScene(&copy, false);
    return &copy;
}

// Writes ownership without making a card, and returns the sub id. The lowest dead sub id is
// reused: with q = 3 and sub id 1 dead the result is 1 and the quantity stays 3; with all three
// alive it is 3 and the quantity becomes 4.
int EquipTypePoolsController::CreateSilentItem(int itemUID, int rarityLvl) {
    const int q = PrefsInventory::GetEquipItemInstancesQuantity(itemUID);
    int s = 0;
    if (q <= 0) {
        PrefsInventory::SetEquipItemInstancesQuantity(itemUID, 1);
    } else {
        // Starting at q doubles as the mark for "no gap found", which is tested after the loop.
        s = q;
        for (int i = 0; i < q; ++i) {
            if (!PrefsInventory::GetItem_ID_Instance_isAlive(itemUID, i)) {
                s = i;
                break;
            }
        }
        if (s == q) PrefsInventory::SetEquipItemInstancesQuantity(itemUID, q + 1);
    }
    const PrefsInventory::ItemID tuple{itemUID, s};
    PrefsInventory::SetItem_ID_Instance_isAlive(itemUID, s, true);
    PrefsInventory::SetEquipItemUnseenState(tuple, true);
    // The largest int satisfies a paid >= price test for any int price.
    PrefsInventory::SetItemID_PaidAmount(tuple, std::numeric_limits<int>::max());
    // RemoveItem puts a freed sub id back to rarity 1, so only a higher rarity has to be written.
    if (rarityLvl > 1) PrefsInventory::SetItemRarityLevel(tuple, rarityLvl);
    return s;
}

// Frees the sub id for reuse, which is why each saved value goes back to its starting state: the
// next item under this id would otherwise inherit them. The quantity is not lowered, because it
// bounds the sub ids and higher ones may still be alive.
void EquipTypePoolsController::RemoveItem(EquipItem* item) {
    if (!item) return;
    const engine::PlayerPrefs::SaveBatch batch;
    const ItemID tuple = item->itemID_tuple;
    PrefsInventory::SetItem_ID_Instance_isAlive(tuple.first, tuple.second, false);
    PrefsInventory::SetItemID_PaidAmount(tuple, 0);
    PrefsInventory::SetItemLevel(tuple, 1);
    PrefsInventory::SetItemRarityLevel(tuple, 1);
    PrefsInventory::SetEquipItemUnseenState(tuple, false);
    for (const EquipmentSpec& spec : item->upgradeableSpecs)
        PrefsInventory::SetItemSpecLevel(spec.itemSpecID, tuple, 0);

    // The card disappears from view at once, while its destruction is left to the scroll list at
    // the end.
    item->GetTransform().localScale = engine::Vector3::Zero();
    item->GetGameObject().SetActive(false);

    if (auto it = instances_primID_rarLvl.find(item->Item_Unique_ID); it != instances_primID_rarLvl.end())
        it->second.Remove(item, true);
    if (auto it = instances_rarLvl_primID.find(item->currRarityLevel()); it != instances_rarLvl_primID.end())
        it->second.Remove(item, true);

    if (ItemsScrollListController::inst) ItemsScrollListController::inst->PlanItemForDestroying(item, true);
}

// Expects the item to carry its new rarity already. The previous one is needed to find the list it
// is still filed in.
void EquipTypePoolsController::ItemHasNewRarityLvl(EquipItem* item, int prevRarLvl) {
    if (!item) return;
    if (auto it = instances_rarLvl_primID.find(prevRarLvl); it != instances_rarLvl_primID.end())
        it->second.Remove(item, true);
    AddItem_byRarLvl(item);
    if (ItemsScrollListController::inst) ItemsScrollListController::inst->SortItemOnScene(item, -1);

    auto it = instances_primID_rarLvl.find(item->Item_Unique_ID);
    if (it == instances_primID_rarLvl.end() || it->second.Count() <= 1) return;
    MyList<EquipItem*>& list = it->second;
    // Looks for the first other card of lower rarity. If the last of 5, 3, 2, 1 rises to 4, the
    // target is index 1 and the current index 3, which gives 5, 4, 3, 2. If the middle of 3, 2, 1
    // rises to 3, the target is 2 and the current index 1, so the item goes to 2 - 1 = 1 and stays
    // put.
    int target = -1;
    for (int i = 0; i <= list.LastID(); ++i) {
        if (list[i] != item && list[i]->currRarityLevel() < item->currRarityLevel()) {
            target = i;
            break;
        }
    }
    // Nothing else is lower, so a card whose rarity rose was already last and belongs there.
    if (target < 0) return;
    int current = -1;
    for (int i = 0; i <= list.LastID(); ++i)
        if (list[i] == item) current = i;
    if (current < 0) return;
    // Just before the target: when the item sits before it, the target moves up one on removal.
    list.SetNewIndex(item, current < target ? target - 1 : target, current);
}

// Returns null both for an unknown base and for a sub id with no live card.
EquipItem* EquipTypePoolsController::GetItemByTupleID(ItemID tuple) const {
    const auto it = instances_primID_rarLvl.find(tuple.first);
    if (it == instances_primID_rarLvl.end()) return nullptr;
    for (int i = 0; i <= it->second.LastID(); ++i)
        if (it->second[i]->itemID_tuple == tuple) return it->second[i];
    return nullptr;
}

EquipItem* EquipTypePoolsController::GetFirstItemOfPrimaryID(int itemID) const {
    const auto it = instances_primID_rarLvl.find(itemID);
    if (it == instances_primID_rarLvl.end() || it->second.IsEmpty()) return nullptr;
    // The list is sorted by falling rarity, so this is one of the rarest owned instances of the
    // base.
    return it->second[0];
}

AbstractEquipment* EquipTypePoolsController::GetAbstractEquipmentForItem(const EquipItem* item) {
    const int p = item ? item->basePrefabID_inList : -1;
    if (p < 0 || p >= abstractEquipmentFromPrefabs.Count()) return nullptr;
    // Ensure has to come before the read: equipment that is still waiting gets built on this first
    // request, and AdoptEquipment then fills the entry. The result is still null for a template
    // without equipment.
    if (EquipItem* tmpl = itemsPrefabs[static_cast<size_t>(p)].Get()) tmpl->equipmentPart.Ensure();
    return abstractEquipmentFromPrefabs[p].Get();
}

void EquipTypePoolsController::AdoptEquipment(EquipItem& tmpl, int p) {
    if (AbstractEquipment* equipment = tmpl.equipment.Get()) {
        // Initialised before it is stored, so a component taken from the list is ready for use.
        // The template gives up its reference either way, and later lookups go through the list.
        equipment->Init();
        abstractEquipmentFromPrefabs[p] = engine::Ref<AbstractEquipment>(equipment);
    }
    tmpl.equipment = nullptr;
}

// Gives a loose copy for the caller to manage: nothing is saved or indexed, and the card's Init is
// not run. A negative or unknown base id yields a random template instead of failing.
EquipItem* EquipTypePoolsController::GetInstance(int uid) {
    if (itemsPrefabs.empty()) return nullptr;
    int p = uid < 0 ? -1 : FindTemplateIndex(uid);
    if (p < 0) p = engine::Random::Range(0, static_cast<int>(itemsPrefabs.size()));
    if (!itemsPrefabs[static_cast<size_t>(p)]) return nullptr;
    return &CopyTemplate(p);
}

// Levels count from 1. Above the last name the surplus is appended: with four names, level 6 gives
// the fourth name followed by "+2". Levels below 1 use the first name.
std::string EquipTypePoolsController::Get_Rarity_Name(int rarLvl) const {
    const int n = static_cast<int>(rarityLvlNames.size());
    if (n == 0) return std::string();
    if (rarLvl > n) return rarityLvlNames.back() + "+" + std::to_string(rarLvl - n);
    if (rarLvl < 1) return rarityLvlNames.front();
    return rarityLvlNames[static_cast<size_t>(rarLvl - 1)];
}

engine::Color EquipTypePoolsController::Get_Rarity_Color(int rarLvl) const {
    if (rarityLvlColors.empty()) return engine::Color::White();
    const int n = static_cast<int>(rarityLvlColors.size());
    // Unlike the names, colours do not mark the surplus: with four colours, level 6 looks like
    // level 4, and level 0 like level 1.
    return rarityLvlColors[static_cast<size_t>(engine::Mathf::Clamp(rarLvl, 1, n) - 1)];
}

std::string EquipTypePoolsController::Get_Rarity_Sprite(int rarLvl) const {
    if (rarityLvlSprites.empty()) return std::string();
    const int n = static_cast<int>(rarityLvlSprites.size());
    // Clamped the same way as the colours, so a level beyond the list shows the last sprite.
    return rarityLvlSprites[static_cast<size_t>(engine::Mathf::Clamp(rarLvl, 1, n) - 1)];
}

}  // namespace game
