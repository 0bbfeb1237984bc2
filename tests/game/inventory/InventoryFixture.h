/*
 * Runs the game scene at a stage where the inventory is available and gives tests short ways to
 * set up and drive it. The static helpers reach the controllers through their global instances, so
 * they work only while a fixture object is alive, and pointers they return belong to its scene. A
 * test usually hands out items and sets coins first, then opens the inventory and after it the
 * item screen. The two open helpers step the scene until the panel has finished moving, so checks
 * can follow directly.
 */
#pragma once
// The whole scene past the level that opens the inventory, with helpers to own more items and
// to open the panel and the item screen.
#include <string>

#include "engine/services/Services.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/battle/equipment/EquipSlot.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/battle/equipment/EquipTypePoolsController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/ItemsScrollListController.h"
#include "game/inventory/MergeSystem.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/Loot.h"
#include "support/GameSceneFixture.h"

struct InventoryGame : GameSceneFixture {
    static constexpr int kHammer = 101;
    static constexpr int kGreatsword = 106;
    static constexpr int kRivetGun = 201;
    static constexpr int kStormGun = 202;
    static constexpr int kTrainingShield = 301;
    static constexpr int kBulwark = 302;
    static constexpr int kGreaves = 501;

    InventoryGame() : GameSceneFixture(5) {}
    explicit InventoryGame(bool freshStore) : GameSceneFixture(5, false, "", freshStore) {}

    static game::EquipTypePoolsController& Pools() { return *game::EquipTypePoolsController::inst; }
    static game::EquipSlotsController& Slots() { return *game::EquipSlotsController::inst; }
    static game::EquipItemScreen& Screen() { return *game::EquipItemScreen::inst; }
    static game::InventoryMenu& Menu() { return *game::InventoryMenu::inst; }
    static game::ItemsScrollListController& List() { return *game::ItemsScrollListController::inst; }
    static game::MergeSystem& Merge() { return *game::MergeSystem::inst; }
    static game::UpgradeCardsController& Cards() { return *game::UpgradeCardsController::inst; }

    // A new owned instance, as loot brings it.
    static game::EquipItem* Give(int uid, int rarity = 1) {
        // The index is used as it comes, so the uid has to belong to an existing template. One
        // template yields the loot, and its first entry carries the new instance.
        game::EquipItem* tmpl = Pools().itemsPrefabs[static_cast<size_t>(Pools().FindTemplateIndex(uid))].Get();
        return Pools().GenerateLoot(tmpl, rarity, true)[0]->lootedItem.Get();
    }
    static game::EquipItem* Owned(int uid, int sub = 0) { return Pools().GetItemByTupleID({uid, sub}); }
    static void Unequip(game::EquipItem* item) { Slots().DeselectThisItemFromAllSlots(item, false); }
    static void UnequipAll() {
        // Empty places in the list and slots without an item are skipped, so this can be called at
        // any time, even with nothing worn.
        for (const auto& slot : Slots().equipSlots)
            if (slot && slot->selectedItem) Unequip(slot->selectedItem.Get());
    }

    bool OpenInventory() {
        Menu().ShowUp(false);
        return StepUntilOn(Menu().flowChecker);
    }
    // Gives false at once if the screen refuses, for instance because it already shows this item
    // or is still moving.
    bool OpenScreen(game::EquipItem* item) {
        if (!Screen().ShowUp(item)) return false;
        return StepUntilOn(Screen().flowChecker);
    }
    static void SetCoinsAndCards(int coins, game::EquipType type, int cards) {
        game::PlayerPrefsController::golda = coins;
        // Cards can only be added, so the difference is added: with 5 in stock and 3 wanted that
        // is -2.
        const int have = Cards().GetUpCardsAmount(type);
        Cards().AddUpCards(type, cards - have);
    }
    // An unset reference counts as not shown, and only the object's own active flag is read.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    // Needs the name to match exactly and searches all events held in memory, whenever they were
    // logged.
    static bool Logged(const std::string& event) {
        for (const std::string& e : engine::Services::GetLocalAnalytics()->EventsInMemory())
            if (e == event) return true;
        return false;
    }
};
