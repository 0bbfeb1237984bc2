/*
 * Drives the static save state of PlayerPrefsController against a PlayerPrefs store and compares
 * cached fields with stored keys. A test opens a database file in a temporary directory or a store
 * in memory, fills the fields through Init or by hand, calls a setter and reads both sides back.
 * The fields are statics that outlive a single test, and Init loads nothing again while inited is
 * set, so tests that load planted values clear inited or call ResetStatics before it. Stores in
 * files serve the tests that look at what survives Close and a reopen.
 */
#include "game/core/save/PlayerPrefsController.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include <sqlite3.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/TweenController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/services/IAP_Controller.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/MM_Btn_Lootboxes.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::PlayerPrefs;
using game::PlayerPrefsController;
using P = PlayerPrefsController;

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
}

// The store starts empty, so whatever is read back was put there by Init. The reads pass defaults
// that no row expects, such as -999, so a key that was not written fails instead of passing by its
// default.
TEST(PlayerPrefsController, FirstInitWritesTheFirstLaunchValues) {
    TempDir dir;
    // A file and not a store in memory, because the end of the test closes the store and opens it
    // again.
    ASSERT_TRUE(PlayerPrefs::Open(dir.File("prefs.db")));
    P::Init();

    struct Cached {
        const char* key;
        int stored;  // in the store after Init
        int field;   // the cached field, as an int
    };
    // The fields are copied while this table is built, so it has to stand after P::Init(); built
    // earlier, it would hold the values from before the load.
    const Cached cases[] = {
        {"s_id006", -1, P::sound},
        {"s_id009", 1, P::vibro},
        {"s_id008", 1, P::level},
        {"s_id0018", 0, P::lvlAttempts},
        {"s_id010", 0, P::golda},
        {"s_id011cor", 0, P::cores},
        {"s_id7k", 0, P::skipits},
        {"s_id0114", 0, P::planetPoints},
        {"s_id02", 0, P::tutorialBlockComplete},
        {"s_id02t", 0, P::tutorialLootBoxStage},
        {"s_id02chg", 0, P::tutorialChargeGunComplete},
        {"s_id02ensh", 0, P::tutorialEnergyShieldComplete},
        {"s_id02swrd", 0, P::tutorialSwordComplete},
        {"n_id6735", 0, P::notificationPatrolID},
        {"n_id6737", 0, P::notificationTournamentID},
        {"n_id6749", 0, P::notificationPvpLastDayID},
        {"n_id6755", 0, P::notificationPvpRestartID},
        {"n_id6729", 0, P::notificationVipPackWeeklyID},
        {"n_id6783", 0, P::notificationNewDailyMissionsID},
        {"plr_03314", 0, P::playerRobotIsDamaged_},
        {"lc_95681", 0, P::currLocationID},
        {"lc_17404", 0, P::nextLocationSteps},
        {"enm_3814", -1, P::currentEnemyID},
        {"enm_3814_t", 0, P::currentEnemyType},
        {"s_idwr3ch7", 0, P::levelsCountSincePrevWinrateCheck_},
        {"s_idwr4mt8", 1, static_cast<int>(P::winrateMultiplierType_)},
        {"s_idfs5cnt", 0, P::winrateFailsCount_},
    };
    // sound reads true although -1 is stored; every other field equals its stored value
    for (const Cached& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -999), c.stored);
        // The std::string makes this a comparison of the text; two plain char pointers would be
        // compared by address.
        if (std::string(c.key) != "s_id006") {
            EXPECT_EQ(c.field, c.stored);
        }
    }
    EXPECT_TRUE(P::sound);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("s_idupgwb0", -9.0f), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("plr_03382", "?"), P::DEFAULT_PLAYER_NAME);
    EXPECT_EQ(P::playerName, P::DEFAULT_PLAYER_NAME);

    // Keys Init only reads are not written; their fields follow their defaults.
    for (const char* key :
         {"sid7m", "m_7954c", "s_id02iap", "s_id02mrg", "s_id02upgr", "s_id02pvp", "s_id02crbst",
          "s_id02wdmp", "mn4489", "mn4490", "s_id22298", "s_id893", "s_id892", "s_id8944"}) {
        SCOPED_TRACE(key);
        // HasKey and not a read, because a read of a missing key returns its default and could not
        // be told from a stored value that happens to be equal.
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    }
    EXPECT_FALSE(P::music);
    // A missing sid7m leaves the music off and marks the choice as open. A stored 0 also means
    // off, but clears musicNotDefined, so the two states must not be merged.
    EXPECT_TRUE(P::musicNotDefined);
    EXPECT_TRUE(P::needToShowFirstTournament);
    for (bool flag : {P::tutorialIAP_Complete, P::tutorialMergeComplete, P::tutorialUpgradeComplete,
                      P::tutorialPvpComplete, P::tutorialCoreBoostedComplete, P::tutorialWorldMapComplete,
                      P::newTournamentNotification, P::mergeUnlocked, P::noAds_permanent_, P::noAds_temp_,
                      P::bannerActivated})
        EXPECT_FALSE(flag);

    // A second Init changes nothing, even after the store changed.
    PlayerPrefs::SetInt("s_id010", 500);
    // The store says 500 now. A second load would bring that into golda, so the 0 below shows that
    // Init did not read again.
    P::Init();
    EXPECT_EQ(P::golda, 0);

    // All of it was saved: a reopened store holds it.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.File("prefs.db")));
    // These values come from the file. s_id010 reads 0 and not 500, because the SetInt above came
    // after Init's save and Close drops what has not been saved.
    EXPECT_EQ(PlayerPrefs::GetInt("s_id008", -5), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("s_idwr4mt8", -5), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("s_id010", -5), 0);
}

TEST(PlayerPrefsController, InitRepairsStoredValues) {
    // One row plants a value, lets Init load it and judges the result. The lambdas capture
    // nothing, which is what lets them convert to these plain function pointers; they reach the
    // state through statics.
    struct Case {
        const char* why;
        void (*store)();
        bool (*check)();
    };
    // A name may hold 35 UTF-16 units. In the row with the four-byte character, 34 letters and two
    // units make 36; a cut at 35 would split the character, so it goes as a whole and 34 letters
    // stay.
    const Case cases[] = {
        {"music 0: off and decided", [] { PlayerPrefs::SetInt("sid7m", 0); },
         [] { return !P::music && !P::musicNotDefined; }},
        {"music 1: on and decided", [] { PlayerPrefs::SetInt("sid7m", 1); },
         [] { return P::music && !P::musicNotDefined; }},
        {"win-rate class -1 is SUPER_LOW", [] { PlayerPrefs::SetInt("s_idwr4mt8", -1); },
         [] { return P::winrateMultiplierType_ == game::WinRateMultiplierType::SUPER_LOW; }},
        {"win-rate class -5 becomes NORMAL, written back", [] { PlayerPrefs::SetInt("s_idwr4mt8", -5); },
         [] {
             // NORMAL is stored as 1 and the default asked for is 0, so this passes only if the
             // corrected class was written to the store. The class range starts at -1, not at 0,
             // which is why the row before keeps its value.
             return P::winrateMultiplierType_ == game::WinRateMultiplierType::NORMAL &&
                    PlayerPrefs::GetInt("s_idwr4mt8", 0) == 1;
         }},
        {"negative coins become 0", [] { PlayerPrefs::SetInt("s_id010", -3); },
         [] { return P::golda == 0 && PlayerPrefs::GetInt("s_id010", 9) == 0; }},
        {"empty name becomes the default", [] { PlayerPrefs::SetString("plr_03382", ""); },
         [] { return P::playerName == P::DEFAULT_PLAYER_NAME; }},
        {"40-unit name cut to 35", [] { PlayerPrefs::SetString("plr_03382", std::string(40, 'n')); },
         [] {
             return P::playerName == std::string(35, 'n') &&
                    PlayerPrefs::GetString("plr_03382") == P::playerName;
         }},
        {"a character outside 16 bits counts two units",
         [] { PlayerPrefs::SetString("plr_03382", std::string(34, 'a') + "\xF0\x9F\x98\x80"); },
         [] { return P::playerName == std::string(34, 'a'); }},
        {"stored sound 0 stays off", [] { PlayerPrefs::SetInt("s_id006", 0); },
         [] { return !P::sound && PlayerPrefs::GetInt("s_id006", 5) == 0; }},
        {"stored level 7 is kept", [] { PlayerPrefs::SetInt("s_id008", 7); }, [] { return P::level == 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row needs its own store and a cleared inited: with the flag still set Init would
        // skip the load and the check would see the fields of the row before. The value has to be
        // planted before Init runs.
        PlayerPrefs::OpenInMemory();
        P::inited = false;
        c.store();
        P::Init();
        EXPECT_TRUE(c.check());
    }
}

TEST(PlayerPrefsController, CurrenciesStayWithinZeroAndIntMax) {
    struct Case {
        int balance;
        int amount;
        int expected;
    };
    // The sum is held between 0 and INT_MAX: 300 - 500 ends at 0, and INT_MAX - 5 plus INT_MAX
    // ends at INT_MAX, where a plain int addition would overflow, which is undefined in C++.
    // Adding the smallest int to 5 fits an int but still has to end at 0.
    const Case cases[] = {
        {300, -500, 0}, {kMax, 10, kMax}, {kMax - 5, kMax, kMax},
        {0, 0, 0},      {100, 50, 150},   {5, std::numeric_limits<int>::min(), 0},
    };
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    auto& dm = scene.Add<game::DailyMissionsController>();
    dm.Init();
    dm.dm_earnCoins.currState = game::DailyMission::State::ACTIVE;
    // The goal is the largest int so that the mission keeps counting. The row that adds INT_MAX
    // does reach it, which is why the loop sets the count to 0 and the state to ACTIVE again for
    // each row.
    dm.dm_earnCoins.amountNeeded = kMax;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.amount);
        dm.dm_earnCoins.amountHas = 0;
        dm.dm_earnCoins.currState = game::DailyMission::State::ACTIVE;
        // Only the field gets the start balance, not the store. What is read under s_id010
        // afterwards is therefore the whole new balance written by AddGolda.
        P::golda = c.balance;
        P::AddGolda(c.amount, false, false);
        EXPECT_EQ(P::golda, c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("s_id010", -1), c.expected);
        // The mission counts the amount earned, not the change of the balance: INT_MAX plus 10
        // leaves the balance as it was and still counts 10. Spending and an amount of 0 count
        // nothing.
        EXPECT_EQ(dm.dm_earnCoins.amountHas, c.amount > 0 ? c.amount : 0);
        P::cores = c.balance;
        P::AddCores(c.amount, false, false);
        EXPECT_EQ(P::cores, c.expected);
        P::skipits = c.balance;
        P::AddSkipits(c.amount, false);
        EXPECT_EQ(P::skipits, c.expected);
        P::planetPoints = c.balance;
        P::AddPlanetPoints(c.amount);
        EXPECT_EQ(PlayerPrefs::GetInt("s_id0114", -1), c.expected);
    }
}

TEST(PlayerPrefsController, AddSkipitsRefreshesEveryScreenThatExists) {
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    auto& shop = scene.Add<game::IAP_Controller>();
    auto& dm = scene.Add<game::DailyMissionsController>();
    engine::GameObject& ticket = scene.Object("TicketIcon");
    shop.go_offer_rv_combo_skipitsIcon = ticket;
    shop.Init();
    dm.Init();
    shop.flowChecker.currState = game::FlowChecker::FlowState::ON;
    P::skipits = 0;
    // Two skipits turn on the icon of the shop's offer and that of the daily missions. The spend
    // of 5 below is held at 0, and both icons have to go off with it.
    P::AddSkipits(2, true);
    EXPECT_TRUE(ticket.ActiveSelf() && dm.showsSkipitsIcon);
    P::AddSkipits(-5, true);
    EXPECT_EQ(P::skipits, 0);
    // The negated "or" fails if even one of the two icons is still on.
    EXPECT_FALSE(ticket.ActiveSelf() || dm.showsSkipitsIcon);
}

TEST(PlayerPrefsController, AddGoldaUpdatesTheCounter) {
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    // The tween host comes first, so that the counter's text animation has something to run on.
    scene.Add<game::TweenController>("tweens").Init();
    auto& counter = scene.Add<game::GoldaGUI>();
    counter.txt_quantity = scene.Add<engine::Text>("number");
    P::golda = 10;
    counter.Init();
    P::AddGolda(5, true, false);
    EXPECT_EQ(counter.txt_quantity->text, "15");
    EXPECT_TRUE(counter.tween_animateTxt.IsActive());
    counter.tween_animateTxt.Break();
    // The balance goes to 20, but with the first flag false the counter keeps showing 15. The
    // tween of the first call was ended by Break, so an active one here could only be a new one.
    P::AddGolda(5, false, false);
    EXPECT_EQ(counter.txt_quantity->text, "15");
    EXPECT_FALSE(counter.tween_animateTxt.IsActive());
}

TEST(PlayerPrefsController, CountersSaturateInsteadOfWrapping) {
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    auto& tab = scene.Add<game::MM_Btn_Lootboxes>();
    tab.text_notifQuantity = scene.Add<engine::Text>("count");
    // Held boxes stop at their stored bound.
    P::SetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA, P::MAX_LOOT_BOXES_OF_TYPE - 1, true);
    // The start is one below the bound, so a plain sum would end four above it. The held count
    // stops at the bound, and the tab's label shows that held count.
    P::AddLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA, 5, true);
    EXPECT_EQ(P::GetLootBoxesOfTypeQuantity(game::LootBoxType::ULTRA), P::MAX_LOOT_BOXES_OF_TYPE);
    EXPECT_EQ(tab.text_notifQuantity->text, std::to_string(P::MAX_LOOT_BOXES_OF_TYPE));
    P::level = kMax;
    P::LevelComplete();
    EXPECT_EQ(P::level, kMax);
    P::lvlAttempts = kMax;
    P::AddLvlAttemptsCount();
    EXPECT_EQ(P::lvlAttempts, kMax);
    // This counter is planted in the store and not in a field; AddTrackedUpgradesQuantity takes it
    // from there and has to stop at INT_MAX as well.
    PlayerPrefs::SetInt("t_06jl", kMax);
    P::AddTrackedUpgradesQuantity(1, false);
    // This read also empties the counter: it returns INT_MAX once and the same call right after
    // returns 0. An extra read placed before it would take the count away.
    EXPECT_EQ(P::GetTrackedUpgradesQuantity(false), kMax);
    EXPECT_EQ(P::GetTrackedUpgradesQuantity(false), 0);
}

TEST(PlayerPrefsController, SettersThatSwitchOnceWriteOnce) {
    TestScene scene;
    PlayerPrefs::OpenInMemory();
    // The flag is cleared by hand because statics keep their value between tests, and a flag
    // already set would turn the first call into one that writes nothing.
    P::bannerActivated = false;
    P::WriteBannerActivated();
    // The number written is not a fixed one, so the test only holds it to 3 up to 99,999.
    const int first = PlayerPrefs::GetInt("s_id8944", -1);
    EXPECT_GE(first, 3);
    EXPECT_LT(first, 100000);
    // The 1 lies outside the range accepted above. Had the second call written again, the 1 would
    // be gone.
    PlayerPrefs::SetInt("s_id8944", 1);
    P::WriteBannerActivated();
    EXPECT_EQ(PlayerPrefs::GetInt("s_id8944", -1), 1);

    P::tutorialLootBoxStage = 0;
    // Three steps from 0 end at 2: the third call finds the last stage and leaves both the field
    // and the key alone.
    for (int i = 0; i < 3; ++i)
        P::AddTutorialLootBoxStage();
    EXPECT_EQ(P::tutorialLootBoxStage, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("s_id02t", -1), 2);
}

TEST(PlayerPrefsController, FamilyKeysUseTheShortFormForSubIdsBelowOne) {
    PlayerPrefs::OpenInMemory();
    // A second id of 0 or below is left out of the key: {12, 3} gives s_id016_12_3, while {13, -2}
    // gives s_id016_13 and no "_-2".
    P::SetItemID_PaidAmount({12, 0}, 5);
    P::SetItemID_PaidAmount({12, 3}, 6);
    P::SetItemID_PaidAmount({13, -2}, 7);
    // The spec index comes last in the key, after the second id if there is one: {12, 3} with
    // index 2 writes 44p5fa_12_3_2, {12, 0} with index 2 writes 44p5fa_12_2. Changing this order
    // would orphan values already saved.
    P::SetItemSpecLevel(2, {12, 3}, 8);
    P::SetItemSpecLevel(2, {12, 0}, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("s_id016_12"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("s_id016_12_3"), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("s_id016_13"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("44p5fa_12_3_2"), 8);
    EXPECT_EQ(PlayerPrefs::GetInt("44p5fa_12_2"), 9);
    P::SetOutfitPaidAmount(game::CustomizationType::COLOR, 4, 100, true);
    EXPECT_EQ(PlayerPrefs::GetInt("c_721d_2_4"), 100);

    // Never-written values read their defaults.
    const P::ItemID fresh{40, 1};
    // The defaults differ between the getters: level and rarity start at 1, spec level and paid
    // amount at 0, and an instance without a key counts as alive.
    EXPECT_EQ(P::GetItemLevel(fresh), 1);
    EXPECT_EQ(P::GetItemRarityLevel(fresh), 1);
    EXPECT_EQ(P::GetItemSpecLevel(0, fresh), 0);
    EXPECT_EQ(P::GetItemID_PaidAmount(fresh), 0);
    EXPECT_TRUE(P::GetItem_ID_Instance_isAlive(40, 1));
    EXPECT_FALSE(P::CheckIfEquipItemIsUnseen(fresh));
    // The round brackets around the braces are needed, because the preprocessor would otherwise
    // split the macro's arguments at the comma inside them.
    EXPECT_EQ(P::GetEquipSlot_SelectedItemID(game::EquipSlotType::SHIELD), (P::ItemID{-1, -1}));
    EXPECT_EQ(P::GetPVPlastPlaceCurrMax(), 50000);
    EXPECT_EQ(P::GetPVPminPointsToWin_curr(), 1600000);
    EXPECT_EQ(P::GetMissionsSequencePatternID_scale(game::PlanetType::MOON, 3), 1);
    EXPECT_FLOAT_EQ(P::GetPlanetRotationByType(game::PlanetType::MOON), -1.0f);
    // The call returns the place held before and keeps the new one: -1 when there was none, then
    // the 5 of the first call.
    EXPECT_EQ(P::RenewPVPprevPlace(5, true), -1);
    EXPECT_EQ(P::RenewPVPprevPlace(3, true), 5);
}

// Stored counts past the int range once read as their low 32 bits: 4294968073 as 777 coins,
// 2147483648 as a negative level that Init took for a first launch.
TEST(PlayerPrefsController, StoredIntsOutsideTheIntRangeReadAsMissingAndTheRestStays) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        ASSERT_TRUE(PlayerPrefs::Open(file));
        // SetInt takes an int and cannot plant a larger number, so the rows are made with small
        // values here and two of them are overwritten by SQL below.
        PlayerPrefs::SetInt("s_id010", 1);
        PlayerPrefs::SetInt("s_id008", 1);
        PlayerPrefs::SetInt("s_id011cor", 55);
        PlayerPrefs::SetInt("s_id7k", 4);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // 4294968073 is 2^32 + 777 and 2147483648 is one more than INT_MAX. SQLite also answers
        // SQLITE_OK for an UPDATE that matches no row, so the rows have to be saved before this.
        ASSERT_EQ(sqlite3_exec(db,
                               "UPDATE prefs SET value = 4294968073 WHERE key = 's_id010';"
                               "UPDATE prefs SET value = 2147483648 WHERE key = 's_id008';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // The capture begins before Open, so it hears a complaint whether it comes from opening the
    // store or from Init.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    P::inited = false;
    P::Init();
    EXPECT_EQ(P::golda, 0);  // missing, not 777
    EXPECT_EQ(P::level, 1);
    // The unreadable level falls back to 1 without setting off a first launch, which would have
    // put 0 in place of these two balances.
    EXPECT_EQ(P::cores, 55);
    EXPECT_EQ(P::skipits, 4);
    EXPECT_EQ(log.Count("outside the int range"), 2);
}

// A stored level of 0 left the menu without its Play button, a planet selection of 99 the map
// without pointers, and an item count of 2,000,000,000 built one live item per count (18 GB in
// 16 s). A value outside its range reads as its default, put in its place, with one line.
TEST(PlayerPrefsController, StoredValuesOutsideTheirRangeReadAsTheirDefaults) {
    using game::LootBoxType;
    using game::PlanetType;
    struct Case {
        const char* key;
        int stored;
        // A function and not a value, so that the read takes place after its own row's Init and
        // not while the table is built.
        int (*read)();
        int expected;
        int putBack;  // what the key holds afterwards
    };
    // The numbers in a key are the planet and the index: m_7938_1_2 is MOON and 2, sq22l_0_4 is
    // EARTH and 4. Zero is a fault only where a range starts at 1, as for the scale pattern, and
    // the instance count falls back to -1 instead of 0.
    const Case cases[] = {
        {"s_id008", 0, [] { return P::level; }, 1, 1},
        {"m_7945", 99, [] { return static_cast<int>(P::GetPlanetTypeSelected()); }, 0, 0},
        {"m_7945", -1, [] { return static_cast<int>(P::GetPlanetTypeSelected()); }, 0, 0},
        {"m_7953", 7, [] { return static_cast<int>(P::GetPlanetBGselected().first); }, 0, 0},
        {"m_7954", -4, [] { return P::GetPlanetBGselected().second; }, 0, 0},
        {"m_7938_1_2", 7, [] { return static_cast<int>(P::GetMissionPointerState(PlanetType::MOON, 2)); }, 0, 0},
        {"sq11a_0", 9, [] { return static_cast<int>(P::GetMissionsSequenceState(PlanetType::EARTH)); }, 0, 0},
        {"sq22l_0_4", 400, [] { return P::GetMissionsSequencePatternID_rotation(PlanetType::EARTH, 4); }, 0, 0},
        {"sq23n_0_4", 0, [] { return P::GetMissionsSequencePatternID_scale(PlanetType::EARTH, 4); }, 1, 1},
        {"m_7954c", -3, [] { return P::planetMissionsPacksCount; }, 0, 0},
        {"m_78d", 3, [] { return static_cast<int>(P::GetCoreBoostedLvlCurrState()); }, 0, 0},
        {"s_id085_101", 2000000000, [] { return P::GetEquipItemInstancesQuantity(101); }, -1, -1},
        {"44p5ng_101", 0, [] { return P::GetItemLevel({101, -1}); }, 1, 1},
        {"44lt0e_101_2", -6, [] { return P::GetItemRarityLevel({101, 2}); }, 1, 1},
        {"m_id0175_1", -40, [] { return P::GetUpgradeCardsOfEquipType(1); }, 0, 0},
        {"sid_43505_0", 2000000000, [] { return P::GetLootBoxesOfTypeQuantity(LootBoxType::SIMPLE); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        PlayerPrefs::OpenInMemory();
        P::ResetStatics();
        // Planted before Init, because some rows are loaded and checked there, such as the level,
        // while others are checked when their getter runs.
        PlayerPrefs::SetInt(c.key, c.stored);
        LogCapture log;
        P::Init();
        EXPECT_EQ(c.read(), c.expected);
        // Asked after read(), since a getter may be what puts the default back. The 12345 would
        // show up if the key had been removed instead of rewritten.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.putBack);
        EXPECT_EQ(log.Count(std::string("stored ") + c.key + " = " + std::to_string(c.stored) + " is outside"), 1);
    }
}

// An item's key is the prefix, its id and, for a second id above 0, "_" and that id; a scan
// reads the very keys the setters write through a buffer.
TEST(PlayerPrefsController, AnItemKeyInABufferIsTheKeyTheSettersWrite) {
    using C = game::PlayerPrefsController;
    const std::string prefix = C::NEW_UNSEEN_EQUIP;
    // Second ids of 0 and -1 give the same key, and a negative first id keeps its sign. The last
    // two rows hold the extreme ints, the longest keys here; -2147483647 - 1 spells the smallest
    // int because 2147483648 does not fit one.
    const struct {
        C::ItemID id;
        std::string suffix;
    } cases[] = {{{5, 0}, "5"},
                 {{5, -1}, "5"},
                 {{12, 3}, "12_3"},
                 {{-7, 2}, "-7_2"},
                 {{-2147483647 - 1, 1}, "-2147483648_1"},
                 {{2147483647, 2147483647}, "2147483647_2147483647"}};
    for (const auto& c : cases) {
        // The buffer belongs to the caller and is declared first, so it is still alive while the
        // key built in it is compared.
        C::KeyBuffer buffer;
        EXPECT_EQ(C::ItemKey(C::NEW_UNSEEN_EQUIP, c.id), prefix + c.suffix);
        EXPECT_EQ(C::ItemKey(buffer, C::NEW_UNSEEN_EQUIP, c.id), prefix + c.suffix);
    }
}

// AddGolda(7) runs in this order: the earned signal, the write of the balance, the save, the
// change signal. The listeners thus note -1 (no key yet) and then 7, and the spend of 3 adds a 4
// from the change signal alone.
TEST(PlayerPrefsController, WhatCountsAnEarningIsSavedWithItAndScreensHearTheSavedValue) {
    struct Case {
        P::Currency currency;
        void (*add)(int);
        const char* key;
    };
    const Case cases[] = {
        {P::Currency::GOLDA, [](int a) { P::AddGolda(a, true, true); }, "s_id010"},
        {P::Currency::CORES, [](int a) { P::AddCores(a, true, true); }, "s_id011cor"},
        {P::Currency::PLANET_POINTS, [](int a) { P::AddPlanetPoints(a); }, "s_id0114"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TempDir dir;
        ASSERT_TRUE(PlayerPrefs::Open(dir.File("prefs.db")));
        P::golda = P::cores = P::planetPoints = 0;
        int heardCurrency = -1;
        std::vector<int> storedWhenHeard;
        // The subscriptions are declared after the variables their lambdas capture by reference.
        // Locals are destroyed in reverse order, so no listener outlives what it writes to.
        const engine::Subscription earned =
            P::OnCurrencyEarned.Connect([&](P::Currency currency, int amount) {
                heardCurrency = static_cast<int>(currency);
                storedWhenHeard.push_back(PlayerPrefs::GetInt(c.key, -1));
                PlayerPrefs::SetInt("counted", amount);  // a counter's write, saved by the earning's save
            });
        const auto heardChange = [&](const P::CurrencyChange&) {
            storedWhenHeard.push_back(PlayerPrefs::GetInt(c.key, -1));
        };
        const engine::Subscription golda = P::OnGoldaChanged.Connect(heardChange);
        const engine::Subscription cores = P::OnCoresChanged.Connect(heardChange);
        c.add(7);
        c.add(-3);  // a spend is no earning
        EXPECT_EQ(heardCurrency, static_cast<int>(c.currency));
        // Planet points have no change signal connected here, so their list ends with the single
        // entry of the earned signal.
        const bool announcesChange = c.currency != P::Currency::PLANET_POINTS;
        const std::vector<int> expected = announcesChange ? std::vector<int>{-1, 7, 4} : std::vector<int>{-1};
        EXPECT_EQ(storedWhenHeard, expected);
        PlayerPrefs::Close();  // what was not saved is lost here
        ASSERT_TRUE(PlayerPrefs::Open(dir.File("prefs.db")));
        // A 7 and not -3: a spend that reached the earned listener would have overwritten this
        // number.
        EXPECT_EQ(PlayerPrefs::GetInt("counted", 0), 7);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 4);
        PlayerPrefs::Close();
    }
}
