/*
 * Checks how fetched settings reach the static fields of MyFirebaseRemoteConfig, and when LogEvent
 * lets an event through. A test that fetches builds a fixture, which writes its JSON to a
 * temporary file and points the local remote config at it, then steps the scene until the values
 * have landed, and only then reads the fields. The settings, the fetch flag and the analytics
 * service outlive a fixture, so several loops over cases put the fields they check back before
 * building the next one.
 */
#include "game/core/save/MyFirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "content/services/KitContent.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicePump.h"
#include "engine/services/Services.h"
#include "game/services/DummyResolver.h"
#include "game/services/kit/CloudServicesManager.h"
#include "game/services/kit/RemoteConfigValues.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using game::MyFirebaseRemoteConfig;
using R = MyFirebaseRemoteConfig;

namespace {
// The start-up objects of the game scene, with remote values from `json` (none when empty).
struct RemoteFixture {
    explicit RemoteFixture(const std::string& json, bool offline = false) {
        engine::PlayerPrefs::OpenInMemory();
        std::string error;
        // A failure here is only recorded and the constructor runs on, because gtest's ASSERT
        // macros return from the function and cannot be used in a constructor.
        EXPECT_TRUE(content::LoadKitTable("", error)) << error;  // the fetch is the kit's
        std::string file;
        if (!json.empty()) {
            file = dir.File("remote-config.json");
            // The unnamed stream closes at the end of this statement, so the whole text is on disk
            // before Configure is given the path.
            std::ofstream(file) << json;
        }
        engine::Services::GetLocalRemoteConfig()->Configure(file, offline);
        engine::Services::GetLocalAnalytics()->Configure("");
        scene.Add<game::DummyResolver>("resolver");
        auto& services = scene.Object("services");
        services.AddComponent<engine::ServicePump>();
        services.AddComponent<game::CloudServicesManager>();
    }
    // Declared before the scene, so it exists when the constructor body asks for a path and is
    // destroyed after the scene that may still use the file.
    TempDir dir;
    TestScene scene;
};
}  // namespace

TEST(MyFirebaseRemoteConfig, RemoteValuesArriveOnceAboutASecondAfterStartWithRescalesAndClamps) {
    RemoteFixture f(R"({
        "damage_grow_every_level": 7, "enemyLifeIncrease_every_level": 0.5,
        "coins_for_RV_special_offer": 9000000000, "revive_price_cores": -9000000000,
        "win_reward_screen_option": 5, "show_banner_in_stage": false,
        "price_medals_alien2": 1234, "int_grace_level": 7,
        "subscription_offer_setup": {"offer_x_faces": 3, "offer_x_daily_coins": 10},
        "chances_for_cores": "{\"large_amount_%\": 25}",
        "upgrade_costs": "{not json"
    })");
    // The two steps bracket the arrival: nothing at 0.9 seconds, everything by 1.2. The other
    // tests step 1.2 seconds or more for this reason.
    f.scene.StepSeconds(0.9f);
    EXPECT_FALSE(R::firebaseFetchComplete);
    EXPECT_FLOAT_EQ(R::damage_grow_every_level, 0.07f);
    f.scene.StepSeconds(0.3f);
    ASSERT_TRUE(R::firebaseFetchComplete);
    // The 7 is taken as a percentage, 7 / 100 = 0.07, which equals the value before the fetch.
    EXPECT_FLOAT_EQ(R::damage_grow_every_level, 0.07f);
    EXPECT_FLOAT_EQ(R::enemyLifeIncrease_every_level, 0.5f);
    EXPECT_EQ(R::coins_for_RV_special_offer, 500);  // beyond its range: the default stays
    EXPECT_EQ(R::revive_price_cores, 10);
    EXPECT_EQ(R::win_reward_screen_option, 2);
    EXPECT_FALSE(R::show_banner_in_stage);
    // Each price key writes the second half of one pair in this table. Entry 1 was not sent and
    // keeps 200.
    EXPECT_EQ(R::prices_medals_planets[3].second, 1234);
    EXPECT_EQ(R::prices_medals_planets[1].second, 200);
    EXPECT_EQ(game::RemoteConfigValues::int_grace_level, 7);
    // A record: faces forced to 1, absent fields at their defaults.
    EXPECT_EQ(R::subscription_offer_setup.offer_x_faces, 1);
    EXPECT_EQ(R::subscription_offer_setup.offer_x_daily_coins, 10);
    EXPECT_EQ(R::subscription_offer_setup.offer_x_daily_cores, 40);
    // This record was sent as a string holding JSON, while the subscription offer was a plain
    // object; both forms are read. The key "large_amount_%" fills large_amount_percent.
    EXPECT_EQ(R::chances_for_cores.large_amount_percent, 25);
    EXPECT_EQ(R::chances_for_cores.medium_amount, 3);
    EXPECT_EQ(R::upgrade_costs, game::UpgradeCosts{});  // invalid JSON keeps the previous record
    EXPECT_EQ(R::boss_after_mission_packs, 5);          // absent: the built-in default
    // No receiver stays subscribed after the arrival, which checks the "once" in the test's name.
    EXPECT_TRUE(game::CloudServicesManager::OnRemoteConfigValuesReceived.empty());
}

// A price of -1000 cores made a box purchase pay the player, and 300000000 overflowed the
// price of ten boxes. Every price, amount and count has its range; outside it the value in
// use stays, with one line naming the key.
TEST(MyFirebaseRemoteConfig, ANumberOutsideItsRangeKeepsTheValueInUseAndSaysSo) {
    // The sent text is pasted unquoted into the JSON as a number, and kept is what the field must
    // still hold after the fetch.
    struct Case {
        const char* key;
        const char* sent;
        int* field;
        int kept;
    };
    const Case cases[] = {
        {"green_box_price_cores", "-1000", &R::green_box_price_cores, 10},
        {"green_box_price_cores", "300000000", &R::green_box_price_cores, 10},
        {"green_box_price_cores", "0", &R::green_box_price_cores, 10},
        {"red_box_price_cores", "-1", &R::red_box_price_cores, 200},
        {"revive_price_cores", "-5", &R::revive_price_cores, 10},
        {"how_many_free_box_per_RV", "2000000000", &R::how_many_free_box_per_RV, 3},
        {"boss_after_mission_packs", "-1", &R::boss_after_mission_packs, 5},
        {"chances_to_get_core_per_body_part", "101", &R::chances_to_get_core_per_body_part, 50},
        {"price_medals_moon", "-200", &R::prices_medals_planets[1].second, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.sent);
        // Without this, the 60 in blue_box_price_cores and the raised fetch flag of the previous
        // case could satisfy the checks below on their own.
        R::ResetStatics();
        LogCapture log;
        RemoteFixture f(std::string("{\"") + c.key + "\": " + c.sent + ", \"blue_box_price_cores\": 60}");
        f.scene.StepSeconds(1.2f);
        ASSERT_TRUE(R::firebaseFetchComplete);
        EXPECT_EQ(*c.field, c.kept);
        EXPECT_EQ(R::blue_box_price_cores, 60);  // the good values beside it are taken
        // Exactly one line must name the key with the number as sent, for example "remote setting
        // green_box_price_cores = -1000 is outside".
        EXPECT_EQ(log.Count(std::string("remote setting ") + c.key + " = " + c.sent + " is outside"), 1);
    }
}

// A record is taken or refused whole: the first pairs a minimum of 20 with a maximum of 3 and
// neither is stored. A refused record does not stop its neighbours, so the 45 still arrives.
TEST(MyFirebaseRemoteConfig, ARecordWithAFieldOutsideItsRangeKeepsTheRecordInUse) {
    RemoteFixture f(R"({
        "win_reward_setup_v2": "{\"cores_min\": 20, \"cores_max\": 3}",
        "chances_for_cores": "{\"large_amount_%\": 250}",
        "upgrade_costs": "{\"start_amount\": -100}",
        "win_reward_rv_setup": "{\"cores_for_rv\": 45}"
    })");
    f.scene.StepSeconds(1.2f);
    ASSERT_TRUE(R::firebaseFetchComplete);
    EXPECT_EQ(R::win_reward_setup_v2, game::WinRewardSetup_v2{});
    EXPECT_EQ(R::chances_for_cores, game::ChancesForCores{});
    EXPECT_EQ(R::upgrade_costs, game::UpgradeCosts{});
    EXPECT_EQ(R::win_reward_rv_setup.cores_for_rv, 45);
}

TEST(MyFirebaseRemoteConfig, GrowthRatesInPercentAreRescaled) {
    struct Case {
        const char* sent;
        float expected;
    };
    // A rate of 1 already counts as a percentage and becomes 0.01, while 0.5 is taken as it
    // stands.
    const Case cases[] = {{"7", 0.07f}, {"0.5", 0.5f}, {"1", 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        R::damage_grow_every_level = 0.07f;
        R::firebaseFetchComplete = false;
        RemoteFixture f(std::string(R"({"damage_grow_every_level": )") + c.sent + "}");
        f.scene.StepSeconds(1.2f);
        EXPECT_FLOAT_EQ(R::damage_grow_every_level, c.expected);
    }
}

TEST(MyFirebaseRemoteConfig, EventsBeforeTheArrivalOrInTheEditorAreDropped) {
    RemoteFixture f("");
    // An event before the arrival is dropped, not queued: it is still absent from the list after
    // the gate opens.
    R::LogEvent("level_1_start");
    f.scene.StepSeconds(1.2f);
    ASSERT_TRUE(R::firebaseFetchComplete);  // no file: defaults stay, but the gate opens
    EXPECT_EQ(R::coins_for_RV_special_offer, 500);
    R::isEditor = [] { return true; };
    R::LogEvent("level_1_win");
    // The hook is static, so it is cleared here; left set, it would drop the next event and could
    // reach into later tests.
    R::isEditor = nullptr;
    R::LogEvent("Sword_Weapon_used");
    EXPECT_EQ(engine::Services::GetLocalAnalytics()->EventsInMemory(),
              std::vector<std::string>{"Sword_Weapon_used"});
}

TEST(MyFirebaseRemoteConfig, OfflineOrAMalformedFileLeavesTheDefaultsAndTheGateShut) {
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "malformed file");
        LogCapture log;
        RemoteFixture f(offline ? R"({"revive_price_cores": 99})" : "{oops", offline);
        // Far longer than the 1.2 seconds a good fetch needs, so a shut gate here is not just a
        // late arrival.
        f.scene.StepSeconds(5.0f);
        EXPECT_FALSE(R::firebaseFetchComplete);
        // In the offline case the file is valid and offers 99, so 10 shows that it was not
        // applied.
        EXPECT_EQ(R::revive_price_cores, 10);
        R::LogEvent("level_2_start");
        EXPECT_TRUE(engine::Services::GetLocalAnalytics()->EventsInMemory().empty());
        EXPECT_EQ(log.Count("is not a JSON object"), offline ? 0 : 1);
    }
}

TEST(MyFirebaseRemoteConfig, EventsPassingTheGateAreAppendedToTheLog) {
    TempDir dir;
    RemoteFixture f("");
    // Must follow the fixture, whose constructor configures the same analytics service and would
    // replace this path.
    engine::Services::GetLocalAnalytics()->Configure(dir.File("events.jsonl"));
    f.scene.StepSeconds(1.2f);
    R::LogEvent("level_3_win");
    R::LogEvent("Equipment_Merge_used");
    // Read while the fixture is still alive, so each event has to be in the file, on its own line,
    // without waiting for a shutdown.
    std::ifstream in(dir.File("events.jsonl"));
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_NE(first.find("\"event\":\"level_3_win\""), std::string::npos);
    EXPECT_NE(first.find("\"time\":"), std::string::npos);
    EXPECT_NE(second.find("Equipment_Merge_used"), std::string::npos);
}

TEST(MyFirebaseRemoteConfig, ARecordReadTwiceKeepsTheFieldsTheTextLeavesOut) {
    auto parsed = game::WinRewardSetup_v2::FromJson(R"({"cores_max": 20})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->cores_max, 20);
    EXPECT_EQ(parsed->cards_max, 5);
    // Starts after the good parse, so the count of 2 covers one message for the wrong field type
    // and one for the array.
    LogCapture log;
    EXPECT_FALSE(game::WinRewardSetup_v2::FromJson(R"({"cores_max": "many"})"));
    EXPECT_FALSE(game::WinRewardSetup_v2::FromJson("[1,2]"));
    EXPECT_EQ(log.Count("WinRewardSetup_v2"), 2);
}

TEST(MyFirebaseRemoteConfig, FloatSettingsThatAreNotFiniteOrBeyondTheFloatRangeKeepTheirDefaults) {
    struct Case {
        const char* sent;
        bool finiteDouble;  // a double setting takes it as sent
    };
    // The quoted rows are strings because JSON has no number for nan or infinity, and 1e400
    // exceeds even a double. 3.5e38 lies just above the largest float, about 3.4e38, but fits a
    // double.
    const Case cases[] = {{R"("nan")", false},   {R"("inf")", false}, {R"("-inf")", false},
                          {R"("1e400")", false}, {"3.5e38", true},    {"-1e300", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        R::damage_grow_every_level = 0.07f;
        R::cards_from_patrol_per_hour = 2.0f;
        R::firebaseFetchComplete = false;
        RemoteFixture f(std::string(R"({"damage_grow_every_level": )") + c.sent +
                        R"(, "cards_from_patrol_per_hour": )" + c.sent + R"(, "int_grace_time": )" + c.sent +
                        "}");
        f.scene.StepSeconds(1.2f);
        ASSERT_TRUE(R::firebaseFetchComplete);
        // Divided by 100, 3.5e38 would fit a float, yet the default is still expected.
        EXPECT_FLOAT_EQ(R::damage_grow_every_level, 0.07f);
        EXPECT_FLOAT_EQ(R::cards_from_patrol_per_hour, 2.0f);
        if (!c.finiteDouble) {
            // The loop does not put this setting back, so rows it refuses stand before the two it
            // accepts; another order could leave an accepted number here.
            EXPECT_EQ(game::RemoteConfigValues::int_grace_time, 30.0);
        }
    }
}

// A million "%" once took seconds to rewrite, one shift of the whole text per match. The text
// is no JSON, so the record's reader refuses it at its first letter and the time is the
// rewrite's.
TEST(MyFirebaseRemoteConfig, EveryPercentSignOfAHugeRecordIsRewrittenInLinearTime) {
    RemoteFixture f(R"({"chances_for_cores": ")" + std::string(1000000, '%') + R"("})");
    // Started after the fixture is built, so writing the file is not timed.
    const auto start = std::chrono::steady_clock::now();
    f.scene.StepSeconds(1.2f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(R::firebaseFetchComplete);
    EXPECT_EQ(R::chances_for_cores, game::ChancesForCores{});
    // One shift per match would move about half a million characters a million times, some 5e11 in
    // all, far beyond this limit.
    EXPECT_LT(seconds, 2.0);
}
