// The reveal grid's layout: cells per row and their scales by the number of item and card
// entries, items from the top left and card stacks from the bottom right, and the hand-over to
// the list when the loot does not fit.
#include "game/lootboxes/GridLootCollector.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

TEST(GridLootCollector, RowsAndScalesFollowTheNumbersOfItemsAndCards) {
    struct Case {
        int items, cards;
        std::array<int, 4> rows;
        std::array<float, 4> scales;
    };
    const Case cases[] = {
        {13, 3, {4, 4, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
        {1, 4, {1, 0, 0, 4}, {0.72f, -1.0f, -1.0f, 0.45f}},
        {1, 0, {1, 0, 0, 0}, {0.9f, -1.0f, -1.0f, -1.0f}},
        {3, 0, {1, 2, 0, 0}, {0.72f, 0.7f, -1.0f, -1.0f}},
        {8, 0, {3, 2, 3, 0}, {0.57f, 0.6f, 0.57f, -1.0f}},
        {13, 0, {2, 3, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
        {0, 3, {0, 0, 1, 2}, {-1.0f, -1.0f, 0.72f, 0.7f}},
        {0, 4, {0, 0, 2, 2}, {-1.0f, -1.0f, 0.7f, 0.7f}},
        {2, 2, {2, 0, 0, 2}, {0.7f, -1.0f, -1.0f, 0.7f}},
        {15, 1, {4, 4, 4, 4}, {0.45f, 0.45f, 0.45f, 0.45f}},
    };
    LootBoxGame game;
    game::GridLootCollector& grid = *game::GridLootCollector::inst;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items, " + std::to_string(c.cards) + " cards");
        grid.LayOut(c.items, c.cards);
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(grid.prepareCellsForRow[r], c.rows[static_cast<size_t>(r)]) << "row " << r;
            EXPECT_FLOAT_EQ(grid.scalesForRowsToUse[r], c.scales[static_cast<size_t>(r)]) << "row " << r;
        }
    }
}

TEST(GridLootCollector, ItemsFillFromTheTopLeftAndCardsFromTheBottomRightOrTheListTakesOver) {
    LootBoxGame game;
    game::GridLootCollector& grid = *game::GridLootCollector::inst;
    game::MyList<game::UnitedLoot_EquipItem*> items{16};
    game::MyList<game::UnitedLoot_UpCard*> cards{4};
    std::vector<std::unique_ptr<game::UnitedLoot_EquipItem>> itemRecords;
    std::vector<std::unique_ptr<game::UnitedLoot_UpCard>> cardRecords;
    game::Loot item(game::LootType::EQUIP, 0);
    game::Loot card(game::LootType::UPCARD, 1);
    for (int i = 0; i < 3; ++i) {
        itemRecords.push_back(std::make_unique<game::UnitedLoot_EquipItem>(item));
        items.Add(itemRecords.back().get());
    }
    for (int i = 0; i < 2; ++i) {
        cardRecords.push_back(std::make_unique<game::UnitedLoot_UpCard>(card));
        cards.Add(cardRecords.back().get());
    }
    ASSERT_TRUE(grid.TryToProcessUnitedLoot(items, cards));
    const int expected[5][2] = {{0, 0}, {1, 0}, {1, 1}, {3, 3}, {3, 2}};
    ASSERT_EQ(grid.placed, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(grid.placements[i].row, expected[i][0]) << i;
        EXPECT_EQ(grid.placements[i].cell, expected[i][1]) << i;
    }

    grid.OnLootBoxesMenuOpen();
    for (int i = 0; i < 12; ++i) {
        itemRecords.push_back(std::make_unique<game::UnitedLoot_EquipItem>(item));
        items.Add(itemRecords.back().get());
    }
    EXPECT_FALSE(grid.TryToProcessUnitedLoot(items, cards)) << "17 entries go to the list";
}

}  // namespace
