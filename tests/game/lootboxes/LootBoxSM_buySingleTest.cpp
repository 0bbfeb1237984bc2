// The blue and red shops: their main tables (always one item) and extra card rolls, and the
// purchase of one box for cores.
#include "game/lootboxes/LootBoxSM_buySingle.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "game/battle/equipment/EquipItem.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

// Two separate returns let each shop convert to the shared base by itself; Ultra() gives a
// LootBoxSM_buyUltra.
game::LootBoxSM_buySingle& Shop(bool ultra) {
    if (ultra) return LootBoxGame::Ultra();
    return LootBoxGame::Advanced();
}

// The two rolls are checked apart, each with its own forced float. For the red box, 0.6 lies
// between 0.2 and 0.7 and gives rarity 2, and 0.45 lies between 0.3 and 0.5 and gives one card. An
// extra roll below the first bound, such as 0.2, gives no cards.
TEST(LootBoxSM_buySingle, OneBoxGivesAnItemOfTheMainTableAndTheExtraRollsCards) {
    struct Case {
        bool ultra;
        float main, extra;
        int rarity, cards;
    };
    // advanced main 0.35 0.85 0.995 1.0, extra 0.5 0.65 0.85 0.95 1.0
    // ultra    main 0.2  0.7  0.98  1.0, extra 0.3 0.5  0.75 0.9  1.0
    const Case cases[] = {
        {false, 0.3f, 0.4f, 1, 0},  {false, 0.8f, 0.6f, 2, 1},  {false, 0.99f, 0.8f, 3, 2},
        {false, 0.998f, 0.9f, 4, 3}, {false, 0.5f, 0.99f, 2, 5}, {true, 0.1f, 0.2f, 1, 0},
        {true, 0.6f, 0.45f, 2, 1},   {true, 0.9f, 0.7f, 3, 2},   {true, 0.99f, 0.8f, 4, 3},
        {true, 0.3f, 0.95f, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ultra ? "ultra " : "advanced ") + std::to_string(c.main));
        LootBoxGame game;
        game::LootBoxSM_buySingle& shop = Shop(c.ultra);
        // The count is put far from its end so that the guarantee does not replace the item the
        // table would give.
        engine::PlayerPrefs::SetInt("sid_43622_" + std::to_string(static_cast<int>(shop.lootBoxType)), 9);
        shop.lootGuaranteeItem->CheckAndPrepareGuarantee();
        shop.AddLootBoxes(1, true);
        engine::Random::QueueFloatDraws({c.main});
        shop.PrepareLoot(false);
        // The extra roll comes after the item, whose level draw may take a float of its own.
        ASSERT_EQ(LootBoxGame::ItemPiles().Count(), 1);
        EXPECT_EQ(LootBoxGame::ItemPiles()[0]->equipItem->currRarityLevel(), c.rarity);
        engine::Random::QueueFloatDraws({c.extra});
        // The extra table is rolled directly because the opening above made its own extra roll
        // with a float that was not forced. That is also why the card piles are not checked here.
        game::MyList<game::Loot*>* extra = shop.lootChanceController_additional.Seed(-1, -1);
        int n = 0;
        // A roll without cards may come back as null, which leaves the sum at 0.
        if (extra)
            for (int i = 0; i < extra->Count(); ++i) n += (*extra)[i]->quantity;
        EXPECT_EQ(n, c.cards);
    }
}

TEST(LootBoxSM_buySingle, CardsOfTheExtraRollsMergeAcrossTheBoxesOfAnOpening) {
    LootBoxGame game;
    // The fixed seed makes the last check repeatable. Eight red boxes could all miss their extra
    // cards, though the chance is only 0.3 to the eighth power, about 0.00007.
    engine::Random::InitState(5);
    game::LootBoxSM_buyUltra& shop = LootBoxGame::Ultra();
    shop.AddLootBoxes(8, true);
    const int cards = LootBoxGame::CardsTotal();
    // With true the whole stock of eight is opened in one go. Each box gives one item, so the
    // quantities over all item piles add up to 8 however they merge.
    shop.PrepareLoot(true);
    EXPECT_EQ(LootBoxGame::PiledItems(), 8);
    EXPECT_LE(LootBoxGame::CardPiles().Count(), 4) << "one pile per kind";
    EXPECT_EQ(LootBoxGame::PiledCards(), LootBoxGame::CardsTotal() - cards);
    EXPECT_GT(LootBoxGame::PiledCards(), 0);
}

// Each shop is tried at its exact price and one core below it, so the test pins the comparison at
// its edge.
TEST(LootBoxSM_buySingle, OneBoxForCoresOrTheShopWhenShort) {
    struct Case {
        bool ultra;
        int cores;
        bool bought;
        const char* event;
    };
    const Case cases[] = {
        {false, 50, true, "used_50_cores_for_blueBox"},
        {false, 49, false, nullptr},
        {true, 200, true, "used_200_cores_for_redBox"},
        {true, 199, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cores);
        LootBoxGame game;
        game::LootBoxSM_buySingle& shop = Shop(c.ultra);
        ASSERT_TRUE(game.OpenShop(shop));
        EXPECT_EQ(shop.priceText, c.ultra ? "200" : "50");
        game::PlayerPrefsController::cores = c.cores;
        const int owned = LootBoxGame::OwnedCount();
        shop.OnClick_buy();
        EXPECT_EQ(game::PlayerPrefsController::cores, c.bought ? 0 : c.cores);
        EXPECT_EQ(LootBoxGame::OwnedCount(), owned + (c.bought ? 1 : 0));
        // Zero holds for both outcomes: a bought box is opened at once, and a refused purchase
        // adds none.
        EXPECT_EQ(shop.lootBoxesOfType, 0);
        // A refused purchase has no event name in the table, so nothing is looked up for it.
        if (c.event) {
            EXPECT_TRUE(InventoryGame::Logged(c.event));
        }
    }
}

}  // namespace
