// The reveal grid: cells per row and their scales by the numbers of item and card entries,
// items from the top left and card stacks from the bottom right, the staggered arrival, the
// ultra items' suspense and flip, a hide asked for during the reveal, and the cells' flight
// into the inventory tab.
#include "game/lootboxes/GridLootCollector.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/lootboxes/ConfettiFullscreen.h"
#include "game/lootboxes/LootHolderCell.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

game::GridLootCollector& Grid() {
    return *game::GridLootCollector::inst;
}

// Piles made from owned items and card kinds, as an opening hands them to the grid.
struct Piles {
    // Wraps one owned item as a pile of its own. Items added by separate calls are not merged, so
    // thirteen calls with the same kind give thirteen entries.
    void AddItem(game::EquipItem* item, int quantity = 1) {
        game::Loot loot(game::LootType::EQUIP, 0);
        loot.lootedItem = item;
        loot.quantity = quantity;
        itemRecords.push_back(std::make_unique<game::UnitedLoot_EquipItem>(loot));
        items.Add(itemRecords.back().get());
    }
    void AddCards(int kind, int quantity) {
        game::Loot loot(game::LootType::UPCARD, kind);
        loot.quantity = quantity;
        loot.itemName = "cards";
        cardRecords.push_back(std::make_unique<game::UnitedLoot_UpCard>(loot));
        cards.Add(cardRecords.back().get());
    }
    // Hands over lists of bare pointers, so a Piles object must outlive the grid's use of them.
    // The result tells whether the grid accepted the loot.
    bool Offer() { return Grid().TryToProcessUnitedLoot(items, cards); }
    game::MyList<game::UnitedLoot_EquipItem*> items{20};
    game::MyList<game::UnitedLoot_UpCard*> cards{4};
    std::vector<std::unique_ptr<game::UnitedLoot_EquipItem>> itemRecords;
    std::vector<std::unique_ptr<game::UnitedLoot_UpCard>> cardRecords;
};

game::LootHolderCell& CellAt(int row, int cell) {
    return *Grid().cellsByRows[static_cast<size_t>(row)].cells[static_cast<size_t>(cell)];
}

TEST(GridLootCollector, RowsAndScalesFollowTheNumbersOfItemsAndCards) {
    struct Case {
        int items, cards;
        std::array<int, 4> rows;
        std::array<float, 4> scales;
    };
    // A row with no cells has scale -1. Scale depends on the whole layout, not just the row's own
    // count: two cells get 0.7 beside one other short row, 0.6 between two rows of three, and 0.45
    // when all four rows are in use. Cards alone fill the bottom rows.
    const Case cases[] = {
        {16, 0, {4, 4, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
        {13, 3, {4, 4, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
        {1, 4, {1, 0, 0, 4}, {0.72f, -1.0f, -1.0f, 0.45f}},
        {1, 0, {1, 0, 0, 0}, {0.9f, -1.0f, -1.0f, -1.0f}},
        {3, 0, {1, 2, 0, 0}, {0.72f, 0.7f, -1.0f, -1.0f}},
        {8, 0, {3, 2, 3, 0}, {0.57f, 0.6f, 0.57f, -1.0f}},
        {10, 0, {3, 4, 3, 0}, {0.57f, 0.45f, 0.57f, -1.0f}},
        {13, 0, {2, 3, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
        {0, 3, {0, 0, 1, 2}, {-1.0f, -1.0f, 0.72f, 0.7f}},
        {0, 4, {0, 0, 2, 2}, {-1.0f, -1.0f, 0.7f, 0.7f}},
        {2, 2, {2, 0, 0, 2}, {0.7f, -1.0f, -1.0f, 0.7f}},
        {15, 1, {4, 4, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
    };
    // One grid serves all the cases, so each LayOut must also overwrite what the last one left:
    // after the full grid of 13 and 3, the case of 1 and 4 expects its middle rows back at zero.
    LootBoxGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.cards) + " cards");
        Grid().LayOut(c.items, c.cards);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(Grid().prepareCellsForRow[r], c.rows[static_cast<size_t>(r)]) << "row " << r;
            EXPECT_FLOAT_EQ(Grid().scalesForRowsToUse[r], c.scales[static_cast<size_t>(r)]) << "row " << r;
        }
    }
}

TEST(GridLootCollector, ThirteenItemsAndThreeCardsFillEveryCellWithCardsAtTheBottomRight) {
    LootBoxGame game;
    Piles piles;
    for (int i = 0; i < 13; ++i) piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    // The quantities 2, 3 and 4 mark the three card entries, so the texts below reveal which entry
    // landed in which cell.
    for (int k = 0; k < 3; ++k) piles.AddCards(k, 2 + k);
    ASSERT_TRUE(piles.Offer());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " cell " + std::to_string(c));
            EXPECT_TRUE(CellAt(r, c).IsPrepared());
            EXPECT_FLOAT_EQ(CellAt(r, c).currScale, 0.45f);
            // Twelve items fill rows 0 to 2 and the thirteenth takes the first cell of row 3. The
            // cards have the other three cells there, running from right to left.
            EXPECT_EQ(CellAt(r, c).lootedItem.Get() != nullptr, r < 3 || c == 0) << "items left, cards right";
        }
    // The first card entry takes the bottom-right corner.
    EXPECT_EQ(CellAt(3, 3).txt_quantity->text, "x2");
    EXPECT_EQ(CellAt(3, 1).txt_quantity->text, "x4");
}

TEST(GridLootCollector, OneItemAndFourCardsLeaveTheMiddleRowsHidden) {
    LootBoxGame game;
    Piles piles;
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    for (int k = 0; k < 4; ++k) piles.AddCards(k, 1);
    ASSERT_TRUE(piles.Offer());
    ASSERT_TRUE(Grid().ShowUp());
    EXPECT_FLOAT_EQ(CellAt(0, 0).currScale, 0.72f);
    // The four cards share one row and so are smaller than the lone item above, which has 0.72.
    for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(CellAt(3, c).currScale, 0.45f);
    EXPECT_FALSE(Grid().cellsByRows[1].row->ActiveSelf());
    EXPECT_FALSE(Grid().cellsByRows[2].row->ActiveSelf());
    EXPECT_TRUE(Grid().cellsByRows[3].row->ActiveSelf());
    EXPECT_FALSE(CellAt(0, 1).GetGameObject().ActiveSelf()) << "only the item's cell in the top row";
}

TEST(GridLootCollector, DeclinesSeventeenEntriesAndAnyLootWhileBusy) {
    LootBoxGame game;
    Piles big;
    // Four rows of four give 16 cells, so 17 entries are one too many.
    for (int i = 0; i < 17; ++i) big.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    EXPECT_FALSE(big.Offer());
    Piles small;
    small.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    // Accepted right after the refusal, which shows that a declined offer does not leave the grid
    // busy.
    ASSERT_TRUE(small.Offer());
    ASSERT_TRUE(Grid().ShowUp());
    EXPECT_FALSE(small.Offer()) << "a reveal still shows";
    EXPECT_FALSE(Grid().ShowUp()) << "nothing laid out any more";
}

TEST(GridLootCollector, TheStaggerShrinksWithTheNumberOfCells) {
    LootBoxGame game;
    EXPECT_FLOAT_EQ(Grid().ShowStep(16), 0.075f);
    // The step shrinks by 0.0090625 s per cell: four cells give 0.18375 s, and sixteen reach the
    // 0.075 s checked above. The hide works the same way with 0.00375 s per cell, so eight give
    // 0.06 s.
    EXPECT_FLOAT_EQ(Grid().ShowStep(4), 0.22f - 4 * 0.0090625f);
    EXPECT_FLOAT_EQ(Grid().HideStep(16), 0.03f);
    EXPECT_FLOAT_EQ(Grid().HideStep(8), 0.09f - 8 * 0.00375f);
}

// Seconds from ShowUp until the grid is ON.
double RevealTime(LootBoxGame& game) {
    // EXPECT is used because the ASSERT macros return without a value and would not compile in a
    // function that returns a double.
    EXPECT_TRUE(Grid().ShowUp());
    return game.StepUntil([] { return Grid().flowChecker.currState == FS::ON; });
}

TEST(GridLootCollector, ARevealWithoutUltraItemsEndsWhenTheLastCellLands) {
    LootBoxGame game;
    Piles piles;
    for (int i = 0; i < 4; ++i) piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer, 2));
    ASSERT_TRUE(piles.Offer());
    const double t = RevealTime(game);
    // One frame, then three staggers and the last cell's 0.5 s flight.
    EXPECT_NEAR(t, 3 * Grid().ShowStep(4) + 0.5, 0.05);
    EXPECT_TRUE(CellAt(0, 0).go_tapToEquip->ActiveSelf());
    EXPECT_FLOAT_EQ(CellAt(0, 0).rt_posWrapper->anchoredPosition.x, 0.0f) << "landed in its cell";
}

TEST(GridLootCollector, UltraItemsShakeThenFlipFaceUpWithConfettiOnce) {
    LootBoxGame game;
    Piles piles;
    // The pile of four hammers is the ultra one and lands in the first cell; a pile of two, as in
    // the test before, reveals without suspense.
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer, 4));
    piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer, 2));
    ASSERT_TRUE(piles.Offer());
    ASSERT_TRUE(Grid().hasUltraItems);
    game::LootHolderCell& ultra = CellAt(0, 0);
    EXPECT_TRUE(ultra.go_revSide_ultra->ActiveSelf()) << "face down";
    EXPECT_FALSE(ultra.go_description->ActiveSelf());
    game::ConfettiFullscreen& confetti = *LootBoxGame::LootMenu().confettiFullscreen;
    const double t = RevealTime(game);
    // The last landing comes at about 0.7 s. The shake of 1.4 s and the flip of 0.4 s follow it,
    // so the grid is ON after about 2.5 s.
    EXPECT_NEAR(t, Grid().ShowStep(2) + 0.5 + 1.4 + 0.4, 0.08);
    EXPECT_FALSE(ultra.go_revSide_ultra->ActiveSelf()) << "face up";
    EXPECT_TRUE(ultra.go_description->ActiveSelf());
    EXPECT_EQ(ultra.flowChecker.currState, FS::ON);
    EXPECT_TRUE(confetti.fxLeft->IsPlaying());
    // Long enough for the confetti to run out; a second start or a loop would still be playing
    // here.
    game.scene.StepSeconds(2.5f);
    EXPECT_FALSE(confetti.fxLeft->IsPlaying()) << "played once, not again";
}

TEST(GridLootCollector, AHideDuringTheRevealFollowsItAndTheCellsFlyIntoTheInventoryTab) {
    LootBoxGame game;
    Piles piles;
    for (int i = 0; i < 3; ++i) piles.AddItem(LootBoxGame::Give(LootBoxGame::kHammer));
    ASSERT_TRUE(piles.Offer());
    ASSERT_TRUE(Grid().ShowUp());
    game.scene.StepSeconds(0.2f);
    // Asked for 0.2 s into the reveal, while cells are still arriving. The request must be
    // remembered, since no second HideDown is made before the grid turns to FLOW_TO_OFF.
    Grid().HideDown();
    EXPECT_EQ(Grid().flowChecker.currState, FS::FLOW_TO_ON) << "the hide waits for the reveal";
    ASSERT_GE(game.StepUntil([] { return Grid().flowChecker.currState == FS::FLOW_TO_OFF; }), 0.0);

    game::LootHolderCell& cell = CellAt(0, 0);
    // Looks at the first cell late in its flight. Both positions are taken as canvas points
    // because the cell and the tab button have different parents, so their anchored positions
    // cannot be compared.
    game.scene.StepSeconds(0.49f);
    const engine::Vector3 tab = engine::GetCanvasPoint(*game::MM_Btn_Inventory::inst->rt_btnCenter);
    const engine::Vector3 at = engine::GetCanvasPoint(*cell.rt_posWrapper);
    EXPECT_NEAR(at.x, tab.x, 15.0f);
    EXPECT_NEAR(at.y, tab.y, 15.0f);
    EXPECT_GE(cell.rt_posWrapper->GetTransform().localScale.x, 0.4f) << "never smaller than 0.4";

    ASSERT_GE(game.StepUntil([] { return Grid().flowChecker.currState == FS::OFF; }), 0.0);
    // The OFF state comes before the object is switched off, so code that waits for OFF still
    // finds the grid active for about a second.
    EXPECT_TRUE(Grid().GetGameObject().ActiveSelf());
    game.scene.StepSeconds(1.1f);
    EXPECT_FALSE(Grid().GetGameObject().ActiveSelf()) << "switched off a second later";
    // A hide on a grid that is already OFF must not start a new flow to OFF.
    Grid().HideDown();
    EXPECT_EQ(Grid().flowChecker.currState, FS::OFF) << "a hide while off does nothing";
}

TEST(GridLootCollector, ATapEquipsTheItemAndShrinksTheGridUntilRestored) {
    LootBoxGame game;
    // Clears the slots first, so that the gun is selected below because of the tap and not because
    // it was worn from the start.
    LootBoxGame::UnequipAll();
    ASSERT_TRUE(game.OpenScreen());
    Piles piles;
    game::EquipItem* gun = LootBoxGame::Give(LootBoxGame::kRivetGun);
    piles.AddItem(gun);
    piles.AddCards(1, 3);
    ASSERT_TRUE(piles.Offer());
    ASSERT_GE(RevealTime(game), 0.0);
    // The grid being ON is not enough for a tap; the menu must accept clicks too, so the test
    // waits for both.
    ASSERT_GE(game.StepUntil([] { return LootBoxGame::LootMenu().CanClick(); }), 0.0);
    game::LootHolderCell& cell = CellAt(0, 0);
    cell.OnTapToEquip();
    EXPECT_TRUE(gun->selectedInSlot);
    EXPECT_TRUE(cell.go_equipped->ActiveSelf());
    // The button is locked once the item is worn, so the same cell cannot be tapped to equip
    // again.
    EXPECT_FALSE(cell.btn_tapToEquip->interactable);
    // Gives the shrink time to finish; the grid then stands at its smallest scale with the restore
    // background at half opacity.
    game.scene.StepSeconds(0.3f);
    EXPECT_NEAR(Grid().GetTransform().localScale.x, game::GridLootCollector::scale_min, 1e-4);
    EXPECT_NEAR(Grid().bgRestoreScale->color.a, 0.5f, 1e-4);

    // The tap may hold back input for a while, so the restore click also waits until the menu
    // accepts clicks.
    ASSERT_GE(game.StepUntil([] { return LootBoxGame::LootMenu().CanClick(); }), 0.0);
    Grid().OnClick_restoreScale();
    game.scene.StepSeconds(0.3f);
    EXPECT_NEAR(Grid().GetTransform().localScale.x, 1.0f, 1e-4);
    // The restore button goes away with the shrunken state, so at full scale it can no longer
    // catch clicks.
    EXPECT_FALSE(Grid().btnRestoreScale->GetGameObject().ActiveSelf());
}

}  // namespace
