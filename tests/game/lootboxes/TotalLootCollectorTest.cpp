// The total-loot list: item rows reused and grown on demand, one card row per kind, the heights
// of the item area, the card block and the restore button by what the loot holds, and the
// equip and remove buttons of a row.
#include "game/lootboxes/TotalLootCollector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lootboxes/LootedListItem.h"
#include "game/lootboxes/LootedListUpCard.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

// Fetched on each call instead of cached, because every test, and in one of them every case,
// builds its own LootBoxGame.
game::TotalLootCollector& List() {
    return *game::TotalLootCollector::inst;
}

// Builds the input of ProcessUnitedLoot. The collector gets lists of raw pointers while the two
// vectors own the records; a growing vector moves only its unique_ptrs, so the raw pointers stay
// valid for as long as the Piles lives. Keep it alive while the list may still read its records.
struct Piles {
    void AddItem(game::EquipItem* item, int quantity = 1) {
        // Each call makes a record of its own, even for an equal item, so the number of calls is
        // the number of rows to expect.
        game::Loot loot(game::LootType::EQUIP, 0);
        loot.lootedItem = item;
        loot.quantity = quantity;
        itemRecords.push_back(std::make_unique<game::UnitedLoot_EquipItem>(loot));
        items.Add(itemRecords.back().get());
    }
    void AddCards(int kind, int quantity) {
        game::Loot loot(game::LootType::UPCARD, kind);
        loot.quantity = quantity;
        cardRecords.push_back(std::make_unique<game::UnitedLoot_UpCard>(loot));
        cards.Add(cardRecords.back().get());
    }
    void Give() { List().ProcessUnitedLoot(items, cards); }
    game::MyList<game::UnitedLoot_EquipItem*> items{20};
    game::MyList<game::UnitedLoot_UpCard*> cards{4};
    std::vector<std::unique_ptr<game::UnitedLoot_EquipItem>> itemRecords;
    std::vector<std::unique_ptr<game::UnitedLoot_UpCard>> cardRecords;
};

int ActiveItemRows() {
    int n = 0;
    // Counts only rows in use. list_LLIs also holds inactive rows that wait for a larger opening,
    // so its Count says nothing about what is shown.
    for (int i = 0; i < List().list_LLIs.Count(); ++i) n += List().list_LLIs[i]->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
}

TEST(TotalLootCollector, SeventeenItemsGrowTheRowsAndALaterSmallOpeningReusesTheFirst) {
    LootBoxGame game;
    ASSERT_EQ(List().list_LLIs.Count(), 5) << "the template and four copies";
    ASSERT_EQ(List().list_LLUCs.Count(), 4) << "one card row per kind";
    Piles big;
    // The list starts with five rows, so 17 records force it to make twelve more.
    for (int i = 0; i < 17; ++i) big.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    big.Give();
    EXPECT_EQ(List().list_LLIs.Count(), 17);
    EXPECT_EQ(ActiveItemRows(), 17);
    // Keeps the row object itself, to show below that the small opening refills this same row
    // instead of adding a new one.
    game::LootedListItem* first = List().list_LLIs[0];
    Piles small;
    for (int i = 0; i < 3; ++i) small.AddItem(LootBoxGame::Give(LootBoxGame::kRivetGun));
    small.Give();
    EXPECT_EQ(List().list_LLIs.Count(), 17) << "rows are never destroyed";
    EXPECT_EQ(ActiveItemRows(), 3);
    EXPECT_EQ(first->lootedItem.Get(), small.items[0]->equipItem.Get());
    EXPECT_FALSE(List().list_LLIs[3]->GetGameObject().ActiveSelf());
}

TEST(TotalLootCollector, HeightsFollowWhatTheLootHolds) {
    struct Case {
        int items, cards;
        float itemArea, restoreButton;
        bool cardBlock;
        const char* why;
    };
    // Going from two to three items adds 100 to the item area, while no items at all give a height
    // of 0. The restore button depends only on the cards: 186 with the card block and 56 without
    // it, whatever the number of items.
    const Case cases[] = {
        {0, 2, 0.0f, 186.0f, true, "cards only"},
        {2, 0, 250.0f, 56.0f, false, "two items"},
        {3, 1, 350.0f, 186.0f, true, "three items and cards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LootBoxGame game;
        Piles piles;
        for (int i = 0; i < c.items; ++i) piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
        for (int k = 0; k < c.cards; ++k) piles.AddCards(k, 1);
        piles.Give();
        ASSERT_TRUE(List().ShowUp());
        EXPECT_FALSE(List().ShowUp()) << "shown once per filling";
        ASSERT_TRUE(game.StepUntilOn(List().flowChecker));
        EXPECT_FLOAT_EQ(List().rt_bgInnerWrapper->sizeDelta.y, c.itemArea);
        EXPECT_EQ(List().go_upCardsCollector->ActiveSelf(), c.cardBlock);
        // The height of the card block matters only while the block shows, so it is not compared
        // when hidden.
        if (c.cardBlock) {
            EXPECT_FLOAT_EQ(List().rt_upCardsCollector->sizeDelta.y, List().heightStd_upCardsCollector);
        }
        EXPECT_FLOAT_EQ(List().rt_btn_restoreScale->sizeDelta.y, c.restoreButton);
        EXPECT_TRUE(List().pe_confetti->IsPlaying());
    }
}

TEST(TotalLootCollector, QuantitiesShowAsTimesButAnItemOfOneShowsNone) {
    LootBoxGame game;
    Piles piles;
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kRivetGun), 3);
    // Card rows fill from the front and not by kind: the only record, of kind 2, lands in row 0
    // and row 1 stays hidden. Unlike an item, a card shows its quantity even when it is 1.
    piles.AddCards(2, 1);
    piles.Give();
    EXPECT_FALSE(List().list_LLIs[0]->go_quantity->ActiveSelf());
    EXPECT_TRUE(List().list_LLIs[1]->go_quantity->ActiveSelf());
    EXPECT_EQ(List().list_LLIs[1]->txt_quantity->text, "x3");
    EXPECT_EQ(List().list_LLUCs[0]->text_xQuant->text, "x1");
    EXPECT_FALSE(List().list_LLUCs[1]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(List().list_LLIs[1]->go_icon_gun->ActiveSelf());
    EXPECT_FALSE(List().list_LLIs[1]->go_icon_shield->ActiveSelf());
}

TEST(TotalLootCollector, ACloseDuringTheOpeningRemovesTheListAtOnceAndOtherwiseAnimates) {
    LootBoxGame game;
    Piles piles;
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    piles.Give();
    ASSERT_TRUE(List().ShowUp());
    game.scene.StepSeconds(0.2f);
    // No scene time passes between this call and the checks, so the list must reach OFF and hide
    // its wrapper within HideDown itself.
    List().HideDown();
    EXPECT_EQ(List().flowChecker.currState, FS::OFF);
    EXPECT_FALSE(List().rt_outerWrapper->GetGameObject().ActiveSelf());

    // ShowUp works once per filling and the first one is used up, so the list has to be filled
    // again before it can reopen.
    piles.Give();
    ASSERT_TRUE(List().ShowUp());
    ASSERT_TRUE(game.StepUntilOn(List().flowChecker));
    List().HideDown();
    EXPECT_EQ(List().flowChecker.currState, FS::FLOW_TO_OFF);
    // StepUntil returns the scene seconds that it took, so t is the length of the closing
    // animation.
    const double t = game.StepUntil([] { return List().flowChecker.currState == FS::OFF; });
    EXPECT_NEAR(t, 0.3, 0.05);
}

TEST(TotalLootCollector, EquipShrinksTheListAndRemoveTakesTheItemOffWithoutShrinking) {
    LootBoxGame game;
    // Starting with nothing equipped, the gun's selectedInSlot can only come from the click below.
    LootBoxGame::UnequipAll();
    ASSERT_TRUE(game.OpenScreen());
    Piles piles;
    game::EquipItem* gun = LootBoxGame::Give(LootBoxGame::kRivetGun);
    piles.AddItem(gun);
    piles.Give();
    ASSERT_TRUE(List().ShowUp());
    ASSERT_TRUE(game.StepUntilOn(List().flowChecker));
    // A list that is ON is not enough: the menu must accept clicks too. The same wait comes before
    // the remove button, because the equip click starts an animation.
    ASSERT_GE(game.StepUntil([] { return LootBoxGame::LootMenu().CanClick(); }), 0.0);
    game::LootedListItem& row = *List().list_LLIs[0];
    row.OnClick_equip();
    EXPECT_TRUE(gun->selectedInSlot);
    EXPECT_TRUE(row.go_btnVar_remove->ActiveSelf());
    EXPECT_FALSE(row.go_btnVar_equip->ActiveSelf());
    // Long enough for the shrink to end. The 0.3 in the next check is the scale that it ends at,
    // not a time.
    game.scene.StepSeconds(0.3f);
    EXPECT_NEAR(List().rt_outerWrapper->GetTransform().localScale.x, 0.3f, 1e-4);
    EXPECT_TRUE(List().go_btn_restoreScale->ActiveSelf());

    ASSERT_GE(game.StepUntil([] { return LootBoxGame::LootMenu().CanClick(); }), 0.0);
    row.OnClick_remove();
    EXPECT_FALSE(gun->selectedInSlot);
    EXPECT_TRUE(row.go_btnVar_equip->ActiveSelf());
    EXPECT_NEAR(List().rt_outerWrapper->GetTransform().localScale.x, 0.3f, 1e-4) << "not shrunk again, not restored";
}

TEST(TotalLootCollector, TakesEvenASmallOpeningWhileTheGridStillShows) {
    LootBoxGame game;
    Piles first;
    first.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    // The grid takes this one-item opening and is then shown, which keeps it occupied for the rest
    // of the test.
    ASSERT_TRUE(game::GridLootCollector::inst->TryToProcessUnitedLoot(first.items, first.cards));
    ASSERT_TRUE(game::GridLootCollector::inst->ShowUp());
    LootBoxGame::Advanced().AddLootBoxes(1, true);
    // A single box is a small opening, yet its loot must go to the list because the grid is still
    // showing the previous one.
    LootBoxGame::Advanced().PrepareLoot(false);
    EXPECT_TRUE(List().armed);
    EXPECT_GE(ActiveItemRows(), 1);
    // No scene time has passed since the grid appeared, so the list can be shown without waiting
    // for the grid to go.
    EXPECT_TRUE(List().ShowUp());
}

}  // namespace
