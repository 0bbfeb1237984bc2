// The green-box shop: its table, the streak damping of a run, the purchases of one and eleven
// boxes, and the free boxes for a video with their cooldown.
#include "game/lootboxes/LootBoxSM_buySimple.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/services/Services.h"
#include "engine/time/DateTime.h"
#include "game/battle/equipment/EquipItem.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/OopsMsg.h"
#include "game/services/OfferCooldownTimer.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

// A guarantee far from its end, so that a box draws from the table.
void FarGuarantee(game::LootBoxSubMenu& shop) {
    // The stored count goes in before CheckAndPrepareGuarantee runs, because that call is what
    // takes up a changed count; the streak test below repeats the call after it rewrites the
    // value. The key ends in the box type's number, so each shop has its own count.
    engine::PlayerPrefs::SetInt("sid_43622_" + std::to_string(static_cast<int>(shop.lootBoxType)), 9);
    shop.lootGuaranteeItem->CheckAndPrepareGuarantee();
}

TEST(LootBoxSM_buySimple, OneBoxDrawsItsMainTable) {
    struct Case {
        float r;
        int rarity;  // of the item, or 0 for cards
        int cards;
    };
    // Running sums: 0.35 0.45 0.459 0.46 | 0.61 0.81 0.96 1.0
    const Case cases[] = {{0.2f, 1, 0},   {0.4f, 2, 0},   {0.455f, 3, 0}, {0.4595f, 4, 0},
                          {0.5f, 0, 1},   {0.7f, 0, 2},   {0.9f, 0, 3},   {0.99f, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        LootBoxGame game;
        game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
        FarGuarantee(shop);
        shop.AddLootBoxes(1, true);
        // The draw is queued after the set-up and right before the opening, so that the table roll
        // is the one to take it. A float drawn earlier inside PrepareLoot would use it up and
        // shift the result.
        engine::Random::QueueFloatDraws({c.r});
        shop.PrepareLoot(false);
        if (c.rarity > 0) {
            // The count is asserted, not just expected, since the next check indexes the first
            // pile.
            ASSERT_EQ(LootBoxGame::ItemPiles().Count(), 1);
            EXPECT_EQ(LootBoxGame::ItemPiles()[0]->equipItem->currRarityLevel(), c.rarity);
            EXPECT_EQ(LootBoxGame::CardPiles().Count(), 0);
        } else {
            EXPECT_EQ(LootBoxGame::ItemPiles().Count(), 0);
            EXPECT_EQ(LootBoxGame::PiledCards(), c.cards);
        }
    }
}

// Damping compares the items already got with the boxes already opened in the session. With five
// opened, 3 items (0.6) shut items out and 2 items (0.4) do not, so the limit lies between those
// shares. With four opened, even 4 of 4 changes nothing.
TEST(LootBoxSM_buySimple, FromTheSixthBoxAnItemStreakGivesCardsOnly) {
    struct Case {
        // Both counts stand as they were before the box under test, so opened = 5 means that the
        // sixth box is the one drawn.
        int opened, items;
        bool guaranteeDue;
        bool item;
        const char* why;
    };
    const Case cases[] = {
        {5, 3, false, false, "3 of 5 (0.6): cards only"},
        {5, 2, false, true, "2 of 5 (0.4): the whole table"},
        {4, 4, false, true, "before the sixth box no damping"},
        {5, 3, true, true, "the guarantee still delivers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LootBoxGame game;
        game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
        FarGuarantee(shop);
        // This replaces the far count of 9 that FarGuarantee stored, under the green box's key
        // (type 0). It has to come before the next check, which prepares the guarantee from it.
        if (c.guaranteeDue) engine::PlayerPrefs::SetInt("sid_43622_0", 1);
        shop.lootGuaranteeItem->CheckAndPrepareGuarantee();
        shop.boxesOpenedForSession = c.opened;
        shop.equipsGotForSession = c.items;
        shop.AddLootBoxes(1, true);
        // In the whole table 0.0 falls in the first entry, a rarity 1 item (up to 0.35). An empty
        // item pile after this draw therefore shows that the item entries were left out of the
        // range, not that the roll missed them.
        engine::Random::QueueFloatDraws({0.0f});  // the first entry of whatever range is drawn
        shop.PrepareLoot(false);
        EXPECT_EQ(LootBoxGame::ItemPiles().Count(), c.item ? 1 : 0);
        // The opened count grows by one whatever the box gave, while the item count grows only
        // with an item. Both feed the share that the next box is judged by.
        EXPECT_EQ(shop.boxesOpenedForSession, c.opened + 1);
        EXPECT_EQ(shop.equipsGotForSession, c.items + (c.item ? 1 : 0)) << "a guaranteed item counts as an item";
    }
}

// Eleven boxes are charged as ten, so at 10 cores each the price is 100. All eleven join the
// stock, one is opened in the same call, and the ten left are held and saved.
TEST(LootBoxSM_buySimple, ElevenBoxesCostTenOpenOneAndLeaveTenHeld) {
    LootBoxGame game;
    game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
    ASSERT_TRUE(game.OpenShop(shop));
    // The balance equals the price exactly, which also shows that having just enough counts as
    // enough.
    game::PlayerPrefsController::cores = 100;
    const int owned = LootBoxGame::OwnedCount();
    const int cards = LootBoxGame::CardsTotal();
    shop.OnClick_buyMany();
    EXPECT_EQ(game::PlayerPrefsController::cores, 0);
    EXPECT_EQ(shop.lootBoxesOfType, 10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sid_43505_0", -1), 10);
    // The draw is not forced here, so the box may give an item or cards. Summing both gains and
    // comparing them with both kinds of pile holds for either outcome.
    EXPECT_EQ(LootBoxGame::OwnedCount() - owned + LootBoxGame::CardsTotal() - cards,
              LootBoxGame::PiledItems() + LootBoxGame::PiledCards());
    EXPECT_TRUE(InventoryGame::Logged("used_100_cores_for_11_greenBoxes"));
    // The purchase starts hiding the shop within the click itself; no frame has been stepped
    // since.
    EXPECT_EQ(shop.flowChecker.currState, FS::FLOW_TO_OFF);
}

// Short of cores, a tap on a price once hid the tab bar behind a shop that was not there, and the
// screen was stuck. Every box shop now opens the shop over itself to sell the cores, and
// changes nothing else; the shop's back button leads back to the box shop.
TEST(LootBoxSM_buySimple, ShortOfCoresEveryPurchaseOpensTheShopAndChangesNothing) {
    struct Case {
        const char* why;
        int cores;
        // Plain function pointers put off the lookup of the shop until the loop has built its
        // game. A reference stored in the table would be taken before any game of this test
        // exists.
        game::LootBoxSubMenu& (*shop)();
        void (*buy)();
    };
    // Each balance is one core below its price: 99 of 100, 9 of 10, 49 of 50 and 199 of 200.
    const Case cases[] = {
        {"eleven green", 99, []() -> game::LootBoxSubMenu& { return LootBoxGame::Simple(); },
         [] { LootBoxGame::Simple().OnClick_buyMany(); }},
        {"one green", 9, []() -> game::LootBoxSubMenu& { return LootBoxGame::Simple(); },
         [] { LootBoxGame::Simple().OnClick_buyOne(); }},
        {"blue", 49, []() -> game::LootBoxSubMenu& { return LootBoxGame::Advanced(); },
         [] { LootBoxGame::Advanced().OnClick_buy(); }},
        {"red", 199, []() -> game::LootBoxSubMenu& { return LootBoxGame::Ultra(); },
         [] { LootBoxGame::Ultra().OnClick_buy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LootBoxGame game;
        game::LootBoxSubMenu& shop = c.shop();
        ASSERT_TRUE(game.OpenShop(shop));
        game::PlayerPrefsController::cores = c.cores;
        const int owned = LootBoxGame::OwnedCount();
        const int cards = LootBoxGame::CardsTotal();
        c.buy();
        game::IAP_Controller& cores = *game::IAP_Controller::inst;
        EXPECT_TRUE(game.StepUntilOn(cores.flowChecker)) << "the shop sells the cores";
        EXPECT_EQ(game::PlayerPrefsController::cores, c.cores);
        EXPECT_EQ(shop.lootBoxesOfType, 0);
        EXPECT_EQ(LootBoxGame::OwnedCount(), owned);
        EXPECT_EQ(LootBoxGame::CardsTotal(), cards);
        cores.HideDown(false);
        // Above zero, not just at least zero: the closing must take some stepped time, so a core
        // shop that was already off would fail here.
        EXPECT_GT(game.StepUntil([&] { return cores.flowChecker.currState == FS::OFF; }), 0.0);
        EXPECT_EQ(shop.flowChecker.currState, FS::ON);
        EXPECT_TRUE(LootBoxGame::LootMenu().CanClick());
    }
}

// The remote price is set before the shop opens, so that the labels, the charge and the event all
// follow it. At 12 cores a box, eleven cost 12 * 10 = 120, and 500 - 120 leaves 380.
TEST(LootBoxSM_buySimple, TheEventNamesThePriceCharged) {
    LootBoxGame game;
    game::MyFirebaseRemoteConfig::green_box_price_cores = 12;
    game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
    ASSERT_TRUE(game.OpenShop(shop));
    EXPECT_EQ(shop.elevenPriceText, "120");
    EXPECT_EQ(shop.singlePriceText, "12");
    game::PlayerPrefsController::cores = 500;
    shop.OnClick_buyMany();
    EXPECT_TRUE(InventoryGame::Logged("used_120_cores_for_11_greenBoxes"));
    EXPECT_EQ(game::PlayerPrefsController::cores, 380);
}

struct FreeBoxes : LootBoxGame {
    // The local video lasts 4 seconds, which is shorter than the 5 that Press waits, so the reward
    // has arrived by the time Press returns.
    FreeBoxes() { engine::Services::GetLocalAdverts()->rewardedSeconds = 4.0; }
    // Presses the free-box button and waits for the video to answer.
    void Press() {
        LootBoxGame::Simple().OnPointerDown_buyForAds();
        // The condition is never true, so the call steps through the full time and its result is
        // not needed.
        StepUntil([] { return false; }, 5.0);
    }
};

TEST(LootBoxSM_buySimple, AVideoGivesTheRemoteCountOfFreeBoxesAndStartsTheCooldown) {
    FreeBoxes game;
    game::MyFirebaseRemoteConfig::how_many_free_box_per_RV = 5;
    game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
    ASSERT_TRUE(game.OpenShop(shop));
    EXPECT_EQ(shop.freeBoxesText, "打开 x5");
    EXPECT_TRUE(shop.CanGetBoxesForRV());
    game.Press();
    EXPECT_EQ(shop.lootBoxesOfType, 4) << "one of the five is opened at once";
    EXPECT_EQ(LootBoxGame::PiledItems() + LootBoxGame::PiledCards() > 0, true);
    EXPECT_FALSE(shop.CanGetBoxesForRV());
    // The cooldown's start is stored as text under the timer's id; an empty text would mean that
    // no cooldown was begun.
    EXPECT_FALSE(game::PlayerPrefsController::GetTimeTicks_byID(shop.buyForAdsCooldownTimer->delayID).empty());
}

TEST(LootBoxSM_buySimple, TheFreeBoxHandlerRefusesWhileCoolingDownEvenIfTheTimerIsMiswired) {
    FreeBoxes game;
    game::LootBoxSM_buySimple& shop = LootBoxGame::Simple();
    ASSERT_TRUE(game.OpenShop(shop));
    game::OfferCooldownTimer& timer = *shop.buyForAdsCooldownTimer;
    timer.StartDelay(false);
    // With no buttons left to cover, the timer cannot block the press, so the refusal has to come
    // from the shop's own handler.
    timer.btns_std.clear();  // a timer that covers nothing
    const std::string started = game::PlayerPrefsController::GetTimeTicks_byID(timer.delayID);
    engine::DateTime::SetNow(engine::DateTime::Now().AddMinutes(10));
    const size_t videos = engine::Services::GetLocalAdverts()->Requests().size();

    game.Press();
    EXPECT_EQ(engine::Services::GetLocalAdverts()->Requests().size(), videos) << "no video";
    EXPECT_EQ(shop.lootBoxesOfType, 0);
    // The start time must stay as it was: a refused press that wrote it anew would prolong the
    // wait.
    EXPECT_EQ(game::PlayerPrefsController::GetTimeTicks_byID(timer.delayID), started);

    // 10 + 21 = 31 minutes after the start, just past the cooldown.
    engine::DateTime::SetNow(engine::DateTime::Now().AddMinutes(21));  // past the 30 minutes
    EXPECT_TRUE(shop.CanGetBoxesForRV());
    // The clock override is static and would outlive this test, so it is dropped here. The checks
    // since it was set are EXPECTs, which do not leave the test, so this line is reached even if
    // one fails.
    engine::DateTime::SetNow(std::nullopt);
}

}  // namespace
