#pragma once
// The game scene with the loot-box screen at hand: its shops, and helpers to open a shop so
// that its buttons act.
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/lootboxes/GridLootCollector.h"
#include "game/lootboxes/LootBoxSM_buyAdvanced.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/lootboxes/LootBoxSM_buyUltra.h"
#include "game/lootboxes/LootBoxSubMenu.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/lootboxes/LootGuaranteeItem.h"
#include "game/lootboxes/TotalLootCollector.h"
#include "game/lootboxes/UnitedLoot_EquipItem.h"
#include "game/lootboxes/UnitedLoot_UpCard.h"
#include "tests/game/inventory/InventoryFixture.h"

struct LootBoxGame : InventoryGame {
    // The remote settings arrive about a second after start; tests change them after that. The
    // list's rows, which its first opening makes, are counted before any opening; the rest of
    // the reveal is left to the paths that build it.
    LootBoxGame() { Settle(); }
    // Without freshStore, on the store the test has opened.
    explicit LootBoxGame(bool freshStore) : InventoryGame(freshStore) { Settle(); }
    void Settle() {
        scene.StepSeconds(1.2f);
        game::TotalLootCollector::inst->rowTemplates.Ensure();
    }

    static game::LootBoxesMenuController& LootMenu() { return *game::LootBoxesMenuController::inst; }
    static game::LootBoxSM_buySimple& Simple() { return *game::LootBoxSM_buySimple::inst; }
    static game::LootBoxSM_buyAdvanced& Advanced() { return *game::LootBoxSM_buyAdvanced::inst; }
    static game::LootBoxSM_buyUltra& Ultra() { return *game::LootBoxSM_buyUltra::inst; }
    static game::LootGuaranteeItem& Guarantee(game::LootBoxSubMenu& shop) { return *shop.lootGuaranteeItem; }
    static const game::MyList<game::UnitedLoot_EquipItem*>& ItemPiles() {
        return game::LootBoxSubMenu::unitedLootList_equip_active;
    }
    static const game::MyList<game::UnitedLoot_UpCard*>& CardPiles() {
        return game::LootBoxSubMenu::unitedLootList_upCards_active;
    }
    // The loot-box screen open on that shop with its buttons acting.
    bool OpenShop(game::LootBoxSubMenu& shop) {
        if (!OpenScreen()) return false;
        if (LootMenu().currBuyModule.Get() != &shop) LootMenu().SwitchToSubMenu(&shop);
        return StepUntilOn(shop.flowChecker) && LootMenu().CanClick();
    }
    // The screen open, its boxes landed and input accepted.
    bool OpenScreen() {
        if (!LootMenu().ShowUp()) return false;
        return StepUntil([] { return LootMenu().CanClick(); }) >= 0.0;
    }
    static int OwnedCount() {
        int n = 0;
        for (const auto& [id, list] : Pools().instances_primID_rarLvl) n += list.Count();
        return n;
    }
    static int CardsTotal() {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += Cards().cardsAmounts[static_cast<size_t>(k)];
        return n;
    }
    // Items of the reveal, pile quantities summed.
    static int PiledItems() {
        int n = 0;
        for (int i = 0; i < ItemPiles().Count(); ++i) n += ItemPiles()[i]->quantity;
        return n;
    }
    static int PiledCards() {
        int n = 0;
        for (int i = 0; i < CardPiles().Count(); ++i) n += CardPiles()[i]->quantity;
        return n;
    }
};
