// The lesson's four loot cards: their layout by the number of entries, the group's arrival
// reported by its last card, and the departure that frees the screen again.
#include "game/lootboxes/CollectedLootHolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/lootboxes/Loot.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

// Cards are addressed by their fixed place in the menu, which is not always their place in the
// queue: with two entries the second one sits on card 2.
game::CollectedLootHolder& Card(int i) {
    return *LootBoxGame::LootMenu().collectedLootHolders[static_cast<size_t>(i)];
}

TEST(CollectedLootHolder, CardsTakeTheLayoutOfTheirNumber) {
    struct Case {
        int n;
        float row1Y;
        std::array<bool, 4> placed;
        std::array<float, 4> scale;
        int last;
    };
    const float step = 0.15f;
    // Two entries skip card 1 and use cards 0 and 2. A lone entry gets full scale and a lower
    // first row, and last names the card that must report the end of the arrival.
    const Case cases[] = {
        {1, 224.0f, {true, false, false, false}, {1.0f, 0, 0, 0}, 0},
        {2, 337.0f, {true, false, true, false}, {0.85f, 0, 0.85f, 0}, 2},
        {3, 337.0f, {true, true, true, false}, {0.8f, 0.8f, 0.8f, 0}, 2},
        {4, 337.0f, {true, true, true, true}, {0.8f, 0.8f, 0.8f, 0.8f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " entries");
        LootBoxGame game;
        // Owns the loot records, since the list below holds bare pointers to them; the records
        // must stay alive while the cards are prepared and checked.
        std::vector<std::unique_ptr<game::Loot>> records;
        game::MyList<game::Loot*> loot{4};
        for (int i = 0; i < c.n; ++i) {
            records.push_back(std::make_unique<game::Loot>(game::LootType::UPCARD, i));
            records.back()->itemName = "cards";
            records.back()->quantity = 5;
            loot.Add(records.back().get());
        }
        LootBoxGame::LootMenu().PrepareLootHolders(loot);
        EXPECT_FLOAT_EQ(LootBoxGame::LootMenu().rt_lootHoldersRow1->anchoredPosition.y, c.row1Y);
        if (c.n > 1) {
            EXPECT_FLOAT_EQ(LootBoxGame::LootMenu().rt_lootHoldersRow2->anchoredPosition.y, 104.0f);
        }
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("card " + std::to_string(i));
            EXPECT_EQ(Card(i).IsPlaced(), c.placed[static_cast<size_t>(i)]);
            // Scale and queue flags are compared for placed cards alone; the zeros in the table
            // are fillers.
            if (!c.placed[static_cast<size_t>(i)]) continue;
            EXPECT_FLOAT_EQ(Card(i).currScaleStd, c.scale[static_cast<size_t>(i)]);
            EXPECT_EQ(Card(i).lastInQueue, i == c.last);
        }
        if (c.n == 4) {
            // The fourth card waits three steps of 0.15 s, 0.45 s in all, as the first starts
            // without delay.
            EXPECT_FLOAT_EQ(Card(3).showDelay, 3 * step);
        }
        EXPECT_EQ(Card(0).txt_quantity->text, "x5");
    }
}

TEST(CollectedLootHolder, TheLastCardEndsTheArrivalAndTheDepartureFreesTheScreen) {
    LootBoxGame game;
    game::LootBoxesMenuController& menu = LootBoxGame::LootMenu();
    ASSERT_TRUE(game.OpenScreen());
    game::Loot shield(game::LootType::EQUIP, 0);
    shield.lootedItem = LootBoxGame::Give(LootBoxGame::kTrainingShield);
    game::Loot cards(game::LootType::UPCARD, 2);
    cards.itemName = "cards";
    game::MyList<game::Loot*> loot{4};
    loot.Add(&shield);
    loot.Add(&cards);
    menu.PrepareLootHolders(loot);
    menu.OnLootBoxOpened();
    EXPECT_TRUE(menu.animation_lootHolders_active);
    const double t = game.StepUntil([&] { return !menu.animation_lootHolders_active; });
    // The delay follows the place in the queue, not the card's index: card 2 is second here and
    // waits one step, giving 0.55 s. Two steps would give 0.7 s and fail.
    EXPECT_NEAR(t, 0.15 + 0.4, 0.05) << "the second card's delay and its growth";
    EXPECT_NEAR(Card(2).rt_posWrapper->GetTransform().localScale.x, 0.85f, 1e-3);

    menu.HideThisBoxAndShowNextBox(true);
    // The same flag covers both directions. It was cleared by the last card's arrival and is set
    // again for the departure.
    EXPECT_TRUE(menu.animation_lootHolders_active) << "the cards spin away";
    ASSERT_GE(game.StepUntil([&] { return !Card(0).GetGameObject().ActiveSelf(); }), 0.0);
    EXPECT_FALSE(Card(2).GetGameObject().ActiveSelf());
    // Leaving must also clear the placement, or the card would still count as filled.
    EXPECT_FALSE(Card(0).IsPlaced());
}

}  // namespace
