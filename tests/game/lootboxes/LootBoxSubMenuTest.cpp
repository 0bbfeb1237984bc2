// The piles of one opening: items merge by base, rarity and level and cards by kind, in the
// order of first arrival; pile records are recycled between openings; an opening saves the
// stock and counts the boxes for the battle report.
#include "game/lootboxes/LootBoxSubMenu.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/lootboxes/Loot.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using game::Loot;
using game::LootBoxSubMenu;
using game::LootType;

// The quantity is left as the constructor sets it; two such records merging into a pile of 2 shows
// that each stands for one item.
Loot Item(game::EquipItem* item) {
    Loot l(LootType::EQUIP, 0);
    l.lootedItem = item;
    return l;
}
// Here the constructor's second argument carries the card kind, which is what the piles are merged
// by.
Loot Cards(int kind, int n) {
    Loot l(LootType::UPCARD, kind);
    l.quantity = n;
    return l;
}

TEST(LootBoxSubMenu, MergesItemsByBaseRarityAndLevelAndCardsByKindInFirstArrivalOrder) {
    LootBoxGame game;
    game::EquipItem* hammerA = LootBoxGame::Give(InventoryGame::kHammer, 2);
    game::EquipItem* hammerB = LootBoxGame::Give(InventoryGame::kHammer, 2);
    game::EquipItem* hammerR1 = LootBoxGame::Give(InventoryGame::kHammer, 1);
    // Made from the same base and at the same rarity as the first two hammers, but at level 3, so
    // that only the level can keep it out of their pile.
    game::EquipItem* hammerL3 = InventoryGame::Pools().InstantiateItem(hammerA, 2, 3, -1);
    game::EquipItem* gun = LootBoxGame::Give(InventoryGame::kRivetGun, 2);
    ASSERT_EQ(hammerL3->currUpgradeLevel(), 3);

    // This clears the piles of any earlier opening; without it the new loot would add to them.
    LootBoxSubMenu::UnitedLoot_Start();
    // The order is mixed on purpose. The second hammer comes after the gun and still joins pile 0,
    // and the cards add up across the gaps: kind 2 gives 1 + 3 = 4 and kind 0 gives 2 + 5 = 7.
    for (const Loot& l : {Cards(2, 1), Item(hammerA), Cards(0, 2), Item(gun), Item(hammerB), Item(hammerR1),
                          Item(hammerL3), Cards(2, 3), Cards(0, 5)})
        LootBoxSubMenu::UnitedLoot_Add(l);

    const auto& items = LootBoxGame::ItemPiles();
    ASSERT_EQ(items.Count(), 4);
    EXPECT_EQ(items[0]->equipItem.Get(), hammerA) << "the pile keeps its first instance";
    EXPECT_EQ(items[0]->quantity, 2);
    EXPECT_EQ(items[1]->equipItem.Get(), gun);
    EXPECT_EQ(items[2]->equipItem.Get(), hammerR1) << "another rarity is another pile";
    EXPECT_EQ(items[3]->equipItem.Get(), hammerL3) << "another level is another pile";
    const auto& cards = LootBoxGame::CardPiles();
    ASSERT_EQ(cards.Count(), 2);
    EXPECT_EQ(cards[0]->upCardType, 2);
    EXPECT_EQ(cards[0]->quantity, 4);
    EXPECT_EQ(cards[1]->upCardType, 0);
    EXPECT_EQ(cards[1]->quantity, 7);
}

TEST(LootBoxSubMenu, ASecondOpeningReusesThePileRecordsOfTheFirst) {
    LootBoxGame game;
    LootBoxSubMenu::UnitedLoot_Start();
    for (int k = 0; k < 4; ++k) LootBoxSubMenu::UnitedLoot_Add(Cards(k, 1));
    LootBoxSubMenu::UnitedLoot_Add(Item(LootBoxGame::Give(InventoryGame::kHammer)));
    const int made = LootBoxSubMenu::UnitedLootRecordsMade();
    // Four card kinds and one item make five piles, and so five records.
    ASSERT_EQ(made, 5);

    LootBoxSubMenu::UnitedLoot_Start();
    // The kinds come in reverse and with another quantity, so a reused record that kept its old
    // kind or count would show up in the checks below.
    for (int k = 3; k >= 0; --k) LootBoxSubMenu::UnitedLoot_Add(Cards(k, 2));
    LootBoxSubMenu::UnitedLoot_Add(Item(LootBoxGame::Give(InventoryGame::kRivetGun)));
    EXPECT_EQ(LootBoxSubMenu::UnitedLootRecordsMade(), made);
    ASSERT_EQ(LootBoxGame::CardPiles().Count(), 4);
    EXPECT_EQ(LootBoxGame::CardPiles()[0]->upCardType, 3) << "a recycled record takes the new loot";
    EXPECT_EQ(LootBoxGame::CardPiles()[0]->quantity, 2);
    EXPECT_EQ(LootBoxGame::ItemPiles().Count(), 1);
}

// Four boxes are opened in two steps, one and then the other three. The stock is checked in memory
// and in its saved copy after each step, while the owned items and the opened boxes are checked
// over both.
TEST(LootBoxSubMenu, AnOpeningSavesTheStockCountsTheBoxesAndGrantsWhatItShows) {
    LootBoxGame game;
    game::LootBoxSM_buyUltra& ultra = LootBoxGame::Ultra();
    ultra.AddLootBoxes(4, true);
    const int owned = LootBoxGame::OwnedCount();
    const int cards = LootBoxGame::CardsTotal();

    ultra.PrepareLoot(false);
    EXPECT_EQ(ultra.lootBoxesOfType, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sid_43505_2", -1), 3);
    EXPECT_EQ(LootBoxGame::PiledItems(), 1) << "an ultra box always gives one item";
    EXPECT_EQ(LootBoxGame::CardsTotal() - cards, LootBoxGame::PiledCards()) << "the cards shown are the cards counted";
    // The piles hold only the latest opening, so the second comparison needs a card total of its
    // own, taken between the two.
    const int cardsAfterFirst = LootBoxGame::CardsTotal();

    ultra.PrepareLoot(true);
    EXPECT_EQ(ultra.lootBoxesOfType, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sid_43505_2", -1), 0);
    EXPECT_EQ(LootBoxGame::PiledItems(), 3);
    // The count runs on across openings: 1 + 3 = 4.
    EXPECT_EQ(game::PlayerPrefsController::GetTrackedLootBoxesOpened(false), 4);
    EXPECT_EQ(LootBoxGame::OwnedCount(), owned + 4);
    EXPECT_EQ(LootBoxGame::CardsTotal() - cardsAfterFirst, LootBoxGame::PiledCards());
}

}  // namespace
