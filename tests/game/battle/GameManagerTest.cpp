/*
 * Drives a whole game scene through its manager and checks start-up, the menu state, pause and
 * resume, editor keys and the analytics events it sends. Most tests build a GameSceneFixture,
 * which leaves the game in PREPARE; the start-up test builds the scene by hand so it can look
 * before the first frame. Subsystems are reached through static inst pointers, and settings such
 * as the level, the time scale and the preferences are global, so a test sets what it needs before
 * acting. Event tests read the list kept by the local attribution service and compare its length
 * before and after a call.
 */
#include "game/battle/GameManager.h"

#include <gtest/gtest.h>

#include "content/scene/GameScene.h"
#include "game/core/TweenController.h"
#include "game/core/TweenValue.h"
#include "support/TestScene.h"

using game::GameManager;

TEST(GameManager, ASecondInstanceRemovesItsObject) {
    TestScene scene;
    auto& first = scene.Add<GameManager>("first");
    // The first instance registers as soon as it is added, with no frame stepped.
    EXPECT_EQ(GameManager::inst, &first);
    EXPECT_FALSE(GameManager::isEditor);
    scene.Add<GameManager>("second");
    // The duplicate is looked up only after a step, which gives the world a frame to drop its
    // object; the object named "second" must be gone as a whole, not just its component.
    scene.Step();
    EXPECT_EQ(GameManager::inst, &first);
    EXPECT_EQ(scene.world.Find("second"), nullptr);
}

TEST(GameManager, SurvivesSceneLoadsAndKeepsHostingRoutines) {
    TestScene scene;
    content::BuildGameScene(scene.world);
    // A plain object that nothing protects; its disappearance below proves the load really cleared
    // the scene, so the manager's survival means something.
    scene.Object("level");
    ASSERT_NE(GameManager::inst, nullptr);
    ASSERT_NE(game::TweenController::inst, nullptr);
    int ticks = 0;
    // Started before the load and due at 0.5 s, so it can only complete if whatever runs it
    // outlives the load. It is a local declared after the counter its callback refers to, so it is
    // destroyed first.
    game::TweenValue timer(0.5f, nullptr);
    timer.onComplete = [&] { ++ticks; };
    timer.Start();
    scene.world.LoadScene();
    EXPECT_EQ(scene.world.Find("level"), nullptr);
    EXPECT_NE(scene.world.Find("GameManager"), nullptr);
    EXPECT_NE(GameManager::inst, nullptr);
    // 0.6 s is past the 0.5 s length, and the expected count of exactly 1 also catches a callback
    // that fires twice.
    scene.StepSeconds(0.6f);
    EXPECT_EQ(ticks, 1);
}

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/battle/BackgroundController.h"
#include "game/battle/GSt_active.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/HUD_HealthBar_new.h"
#include "game/battle/MainCamera.h"
#include "game/battle/MyButton.h"
#include "game/battle/ObservableParent.h"
#include "game/battle/PlayerController.h"
#include "game/battle/RewardsToShow.h"
#include "game/battle/WeaponPool.h"
#include "game/core/VibrationUnit.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/EquipItemScreen.h"
#include "game/inventory/InventoryMenu.h"
#include "game/inventory/PlayerCustomizer.h"
#include "game/inventory/UpgradeCardsController.h"
#include "game/lootboxes/LootBoxSM_buySimple.h"
#include "game/lootboxes/LootBoxesMenuController.h"
#include "game/meta/DailyMissionsController.h"
#include "game/meta/FakeNames.h"
#include "game/meta/MedalTournament.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PatrolScreen.h"
#include "game/planets/PlanetsMenu.h"
#include "game/services/AdsController.h"
#include "game/services/IAP_Controller.h"
#include "game/services/IncomeVIP.h"
#include "game/services/NotificationController.h"
#include "game/services/RateUs.h"
#include "game/services/kit/QirvoSDKSettings.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/CountersGUI.h"
#include "game/ui/GoldaGUI.h"
#include "game/ui/Income.h"
#include "game/ui/Menu_Gamover_Fail.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/RewardCatcher.h"
#include "game/ui/TipsOnFail.h"
#include "support/GameSceneFixture.h"

using game::GameStateType;
using game::PlayerPrefsController;

namespace {
using Params = std::vector<std::pair<std::string, std::string>>;

// Gives the list of sent events, which grows through a test. Callers note its size first and look
// at what follows, since start-up may already have sent some; references into the list are used
// before the next call that could add to it.
const engine::LocalAttributionService& Attribution() {
    return *engine::Services::GetLocalAttribution();
}
}  // namespace

// Each start-up call leaves its own mark on the subsystem it reaches; the calls' order shows
// where one depends on another: the manager is registered before the clock's set-up starts its
// routine on it, and each authored-inactive root is switched on, waking its screens, before
// the first frame.
TEST(GameManager, StartUpInitialisesEverySubsystemBeforeTheFirstFrame) {
    // The log capture comes before the scene is built so that messages from start-up are kept for
    // the checks below, and the in-memory preferences are opened before start-up reads or writes
    // them, so the level found is a new player's.
    LogCapture log;
    engine::PlayerPrefs::OpenInMemory();
    TestScene scene;
    content::BuildGameScene(scene.world);
    GameManager& m = *GameManager::inst;
    // True when the reference held by the manager and the static instance are the same live
    // object. The test of ref comes first because two nulls would otherwise compare equal; it also
    // lets the entries below dereference the reference after &&.
    const auto reached = [](const auto& ref, const auto& inst) { return ref && inst.Get() == ref.Get(); };
    struct Call {
        const char* name;
        std::function<bool()> done;
    };
    // Each entry pairs the name shown on failure with a check that runs in the loop below, not
    // while the table is built. The lambdas hold references to the manager and the log, so they
    // see the state at that later moment.
    const Call calls[] = {
        {"PlayerPrefsController.Init",
         [] {
             // The fallback of -1 tells a missing key from a stored one: only a level actually
             // written as 1 passes.
             return PlayerPrefsController::inited &&
                    engine::PlayerPrefs::GetInt(PlayerPrefsController::LEVEL_KEY, -1) == 1;
         }},
        {"VibrationUnit.Init", [] { return game::VibrationUnit::vibrateResolver != nullptr; }},
        {"TimeScaleHandler.Init",
         [] {
             // The step is compared within a tolerance because 1/60 has no exact float value.
             return engine::Time::VSyncCount() == 1 && engine::Time::TargetFrameRate() == 60 &&
                    std::fabs(engine::Time::FixedDeltaTime() - 1.0f / 60.0f) < 1e-6f;
         }},
        {"TweenController.Init", [&] { return reached(m.tweenController, game::TweenController::inst); }},
        {"EnemyController.Init",
         [&] {
             return reached(m.enemyController, game::EnemyController::inst) &&
                    !m.enemyController->enemiesIDsSequenceArray.empty() &&
                    !m.enemyController->enemies.front()->GetGameObject().ActiveSelf();
         }},
        {"BackgroundController.Init",
         [&] {
             return reached(m.backgroundController, game::BackgroundController::inst) &&
                    !m.backgroundController->GetGameObject().ActiveSelf();
         }},
        {"PlayerController.Init",
         [&] {
             // The weapon pool and the customizer are checked through their own static instances,
             // as signs that the player's set-up reached them; the customizer must also have been
             // left switched off.
             return reached(m.playerController, game::PlayerController::inst) && game::WeaponPool::inst &&
                    game::PlayerCustomizer::inst &&
                    !game::PlayerCustomizer::inst->GetGameObject().ActiveSelf();
         }},
        {"MainCamera.Init",
         [&] { return reached(m.mainCamera, game::MainCamera::inst) && m.mainCamera->easingNormal; }},
        {"ObservableParent.Init",
         [&] {
             // Exactly one event is expected, so a set-up that added its event twice would fail
             // here as well as one that never ran.
             return reached(m.observableParent, game::ObservableParent::inst) &&
                    m.observableParent->tweenKnockOut.tweenEvents.size() == 1;
         }},
        {"go_menuGameoverAds",
         [&] {
             // This entry is a root object, not a controller, so it has no instance to compare.
             // Being active shows it was switched on, and the registered instance being the screen
             // found beneath it shows that this screen woke. The inventory and loot box roots are
             // checked the same way.
             return m.go_menuGameoverAds->ActiveSelf() &&
                    game::Menu_Gamover_Fail::inst.Get() ==
                        m.go_menuGameoverAds->GetComponentInChildren<game::Menu_Gamover_Fail>();
         }},
        {"UpgradeCardsController.Init",
         [&] {
             return reached(m.upCardsController, game::UpgradeCardsController::inst) &&
                    m.upCardsController->cardsAsLoot.size() == 4;
         }},
        {"NotificationController.Init",
         [&] {
             return reached(m.notificationController, game::NotificationController::inst) &&
                    m.notificationController->controller;
         }},
        {"IAP_Controller.Init",
         [&] { return reached(m.iapController, game::IAP_Controller::inst) &&
                    m.iapController->flowChecker.currState == game::FlowChecker::FlowState::OFF; }},
        {"Income.Init", [&] { return reached(m.income, game::Income::inst); }},
        {"IncomeVIP.Init",
         [&] { return reached(m.incomeVIP, game::IncomeVIP::inst); }},
        {"RewardCatcher.Init",
         [&] { return reached(m.rewardCatcher, game::RewardCatcher::inst) && m.rewardCatcher->rt; }},
        {"go_inventorySystem",
         [&] {
             return m.go_inventorySystem->ActiveSelf() &&
                    game::EquipItemScreen::inst.Get() ==
                        m.go_inventorySystem->GetComponentInChildren<game::EquipItemScreen>();
         }},
        {"InventoryMenu.Init",
         [&] { return reached(m.inventoryMenu, game::InventoryMenu::inst) &&
                    m.inventoryMenu->tween_upgradeNotifications.looping == game::Tween::Looping::REPEAT; }},
        {"go_lootBoxesMenu",
         [&] {
             return m.go_lootBoxesMenu->ActiveSelf() &&
                    game::LootBoxSM_buySimple::inst.Get() ==
                        m.go_lootBoxesMenu->GetComponentInChildren<game::LootBoxSM_buySimple>();
         }},
        {"LootBoxesMenuController.Init",
         [&] {
             return reached(m.lootBoxesMenuController, game::LootBoxesMenuController::inst) &&
                    m.lootBoxesMenuController->tweenShowHide.onComplete;
         }},
        {"PatrolScreen.Init",
         [&] { return reached(m.patrolScreen, game::PatrolScreen::inst) && m.patrolScreen->easingShowHide; }},
        {"FakeNames.Init", [] { return game::FakeNames::nicknames.Count() == 517; }},
        {"RewardsToShow.Init",
         [&] {
             // No field is inspected for this one. The check makes the call itself and then looks
             // for the message that marks a call made too early, so it depends on nothing having
             // logged that text before.
             game::RewardsToShow::CheckRewardsToShow(0.0f);
             return !log.Contains("CheckRewardsToShow before Init");
         }},
        {"PlanetsMenu.Init",
         [&] { return reached(m.planetsMenu, game::PlanetsMenu::inst) && m.planetsMenu->tweenShowHide.onComplete; }},
        {"MedalTournament.Init",
         [&] {
             return reached(m.medalTournament, game::MedalTournament::inst) &&
                    !m.medalTournament->GetGameObject().ActiveSelf();
         }},
        {"PVPscreenMenu.Init",
         [&] { return reached(m.pvpScreenMenu, game::PVPscreenMenu::inst) &&
                    m.pvpScreenMenu->tween_starHeader.looping == game::Tween::Looping::PING_PONG; }},
        {"CountersGUI.Init",
         [&] { return reached(m.countersGUI, game::CountersGUI::inst) && game::GoldaGUI::inst; }},
        {"ButtonPlay.Init",
         [&] {
             return reached(m.buttonPlay, game::ButtonPlay::inst) &&
                    m.buttonPlay->flowChecker.currState == game::FlowChecker::FlowState::OFF &&
                    m.buttonPlay->button->onClick;
         }},
        {"ButtonRepair.Init",
         [&] {
             return reached(m.buttonRepair, game::ButtonRepair::inst) && m.buttonRepair->button &&
                    m.buttonRepair->button->onClick;
         }},
        {"TipsOnFail.Init",
         [&] { return reached(m.tipsOnFail, game::TipsOnFail::inst) && m.tipsOnFail->button &&
                    m.tipsOnFail->button->onClick && !m.tipsOnFail->GetGameObject().ActiveSelf(); }},
        {"RateUs.Init", [&] { return reached(m.rateUs, game::RateUs::inst) && m.rateUs->qirvoSettings; }},
        {"AdsController.Init",
         [&] { return reached(m.adsController, game::AdsController::inst); }},
        {"HUD_HealthBar_new.Init",
         [&] { return reached(m.healthBar, game::HUD_HealthBar_new::inst) && !m.healthBar->GetGameObject().ActiveSelf(); }},
        {"DailyMissionsController.Init",
         [&] {
             return reached(m.dmController, game::DailyMissionsController::inst) &&
                    m.dmController->tween_light.looping == game::Tween::Looping::PING_PONG;
         }},
    };
    // Expectations, not assertions, are used so one failed subsystem does not hide the rest; the
    // trace adds the entry's name to the failure.
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.done());
    }
    EXPECT_EQ(m.GetGameState(), GameStateType::INIT);  // before the first frame
    EXPECT_EQ(game::NewMainMenu::inst, nullptr);       // opened on the first frame only

    // The clock's refresh routine runs on the manager, so the manager was registered first.
    EXPECT_FALSE(log.Contains("without a GameManager"));
    // The step is deliberately spoiled so the last check cannot pass on the value left by
    // start-up: within 0.6 s something running in the scene has to put 1/60 back.
    engine::Time::SetFixedDeltaTime(0.5f);
    scene.StepSeconds(0.6f);
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST(GameManager, FirstFrameOpensTheMenuAndEndsInPrepare) {
    // Created before the fixture, because the INIT message is logged while the fixture is being
    // built.
    LogCapture log;
    GameSceneFixture game;
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_NE(game::NewMainMenu::inst, nullptr);
    EXPECT_TRUE(
        GameSceneFixture::Showing(game::ButtonPlay::inst->flowChecker));  // level 1: the Play button only
    EXPECT_FALSE(GameSceneFixture::Showing(game::NewMainMenu::inst->flowChecker));
    EXPECT_TRUE(log.Contains("game state: INIT"));
    EXPECT_TRUE(log.Contains("game state: PREPARE"));
    EXPECT_TRUE(log.Contains("LEVEL 1"));
}

TEST(GameManager, ASecondSceneLoadLeavesTheRunningManagerAlone) {
    GameSceneFixture game;
    GameManager* first = GameManager::inst.Get();
    game::MainCamera* camera = game::MainCamera::inst.Get();
    game::DailyMissionsController* missions = game::DailyMissionsController::inst.Get();
    // Builds the scene a second time into the same world without a load, so a second manager meets
    // the running one. The pointers taken above are compared after a step, once the newcomer has
    // had a frame to act.
    content::BuildGameScene(game.scene.world);
    game.scene.Step();
    EXPECT_EQ(GameManager::inst, first);
    // No start-up call ran again: the singletons it registers are still the first scene's.
    EXPECT_EQ(game::MainCamera::inst, camera);
    EXPECT_EQ(game::DailyMissionsController::inst, missions);
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
}

// Re-entry has no direct sign, so the rating request serves as a probe: entering PREPARE at this
// level records it, the record is wiped, and it must stay wiped after the same state is set again.
TEST(GameManager, SettingTheCurrentStateAgainDoesNothing) {
    GameSceneFixture::BuiltUpFront upFront;
    upFront.rateUsAnswered = false;  // the entry asks for the rating
    GameSceneFixture game(game::RateUs::CHECK_BEFORE_LVL_FIRST, false, "", true, upFront);
    auto* menu = game::NewMainMenu::inst.Get();
    // The first entry asked for a rating; forgetting that shows whether a second entry asks.
    ASSERT_TRUE(game::PlayerPrefsController::GetRateUs_ShownFirst());
    // Writes the stored value directly, under the key that GetRateUs_ShownFirst reads. The
    // assertion above is what gives the later false its meaning, by showing that the first entry
    // had set it.
    engine::PlayerPrefs::SetInt("s0id4479", -1);
    GameManager::inst->SetGameState(game::GSt_prepare::inst);
    EXPECT_FALSE(game::PlayerPrefsController::GetRateUs_ShownFirst());
    EXPECT_EQ(game::NewMainMenu::inst, menu);
}

TEST(GameManager, ResumeReappliesSixtyFramesPerSecond) {
    GameSceneFixture game;
    // 30 differs from the 60 expected after resume, so the final check cannot pass on a value that
    // was never touched.
    engine::Time::SetTargetFrameRate(30);
    game.scene.world.SetApplicationPause(true);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);  // pausing does nothing here
    game.scene.world.SetApplicationPause(false);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_NEAR(engine::Time::FixedDeltaTime(), 1.0f / 60.0f, 1e-6f);
}

TEST(GameManager, EditorKeysActOnlyInTheEditor) {
    GameSceneFixture game;
    engine::Input::InjectKey(engine::KeyCode::Y, true);
    game.scene.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    GameManager::isEditor = true;
    // Y is still held from the first half, so it is released and pressed again to give the manager
    // a new press now that the editor flag is set.
    engine::Input::InjectKey(engine::KeyCode::Y, false);
    engine::Input::InjectKey(engine::KeyCode::Y, true);
    game.scene.StepFrames(2);
    EXPECT_NEAR(engine::Time::TimeScale(), 0.05f, 1e-6f);
    // Pressed while time is already slowed to 0.05, so the result of 0 shows that Space stops time
    // from a scale other than 1.
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    game.scene.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

// Fills each source of the report with a distinct number, so a value placed under the wrong name
// shows up, then checks both events and that a second call sends nothing.
TEST(GameManager, LevelFinishedAndEconomyEventsCarryTheLastBattle) {
    GameSceneFixture game(7);
    PlayerPrefsController::golda = 340;
    PlayerPrefsController::cores = 12;
    PlayerPrefsController::AddTrackedUpgradesQuantity(3, true);
    PlayerPrefsController::AddTrackedLootBoxesOpened(2, true);
    game::GameState::TrackLastBattleResult(false, false);
    // Sets the ad's watched time to exactly the minimum, the boundary value, which must still
    // count as really watched.
    engine::Services::GetLocalAdverts()->rewardedSeconds = game::AdsController::RV_MIN_SECONDS;
    for (const char* placement : {"revive", "revive", "double_coins"}) {
        // The placement is captured by value because the callback may run during the stepping
        // below, after ShowRewardedAd has returned. Each ad gets 3.1 s before the next is
        // requested.
        game::AdsController::inst->ShowRewardedAd(
            [placement] { EXPECT_TRUE(game::AdsController::inst->CheckRvReallyWatched(placement)); });
        game.scene.StepSeconds(3.1f);
    }
    const size_t before = Attribution().Events().size();
    GameManager::inst->CheckTrackAdjust_lastLevelResult();
    // Asserted, not merely expected, because the lines below index the two new events.
    ASSERT_EQ(Attribution().Events().size(), before + 2);
    const engine::AttributionEvent& finished = Attribution().Events()[before];
    EXPECT_EQ(finished.token, "qxr4tn");
    std::vector<std::string> names;
    for (const auto& p : finished.callbackParameters)
        names.push_back(p.first);
    // The order matters as well as the names, since the values below are read by position: 9 is
    // upgrades, 10 is box_open and 11 is result. For the health and damage entries, 5 to 8, only
    // the names are checked.
    EXPECT_EQ(names, (std::vector<std::string>{"level_finished", "level_number", "level_type", "coins",
                                               "cores", "player_HP", "enemy_HP", "player_DMG", "enemy_DMG",
                                               "upgrades", "box_open", "result"}));
    const Params& p = finished.callbackParameters;
    EXPECT_EQ(p[0].second, "7");
    EXPECT_EQ(p[1].second, "7");
    EXPECT_EQ(p[2].second, "ORDINARY");
    EXPECT_EQ(p[3].second, "340");
    EXPECT_EQ(p[4].second, "12");
    EXPECT_EQ(p[9].second, "3");
    EXPECT_EQ(p[10].second, "2");
    EXPECT_EQ(p[11].second, "0");
    const engine::AttributionEvent& economy = Attribution().Events()[before + 1];
    EXPECT_EQ(economy.token, "b7m3wz");
    // Repeated placements are merged with a count and a single one carries none: revive, revive,
    // double_coins becomes 'revive' x2, 'double_coins'.
    EXPECT_EQ(economy.callbackParameters,
              (Params{{"economy", "7"}, {"status", "lose"}, {"RV", "('revive' x2, 'double_coins')"}}));

    // Reported once: a second menu without a new battle sends nothing and the counters go on.
    PlayerPrefsController::AddTrackedUpgradesQuantity(1, true);
    GameManager::inst->CheckTrackAdjust_lastLevelResult();
    EXPECT_EQ(Attribution().Events().size(), before + 2);
    // The report cleared the earlier 3, so adding 1 gives 1. A result of 4 would mean it was not
    // cleared, and 0 that the second call cleared it without sending anything.
    EXPECT_EQ(PlayerPrefsController::GetTrackedUpgradesQuantity(false), 1);
}

TEST(GameManager, MilestoneEventsOnlyAtLevelsFifteenEighteenAndTwentyThree) {
    struct Case {
        int level;
        const char* token;  // none: nothing sent
        const char* parameter;
    };
    // 14 and 16 sit on either side of 15, and 24 follows 23, so a milestone tested as "at least"
    // instead of "equal" would send an event where none is expected.
    const Case cases[] = {{14, nullptr, nullptr},
                          {15, "h2e8pv", "ua3_level_15_win"},
                          {16, nullptr, nullptr},
                          {18, "c9u5fl", "ua2_level_18_win"},
                          {23, "y4n7sd", "ua4_level_23_win"},
                          {24, nullptr, nullptr}};
    GameSceneFixture game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerPrefsController::level = c.level;
        // Read again for every case, because events from earlier milestones stay in the list.
        const size_t before = Attribution().Events().size();
        GameManager::inst->TrackAdjust_onWin_special();
        if (!c.token) {
            EXPECT_EQ(Attribution().Events().size(), before);
            continue;
        }
        ASSERT_EQ(Attribution().Events().size(), before + 1);
        EXPECT_EQ(Attribution().Events().back().token, c.token);
        EXPECT_EQ(Attribution().Events().back().callbackParameters,
                  (Params{{c.parameter, std::to_string(c.level)}}));
    }
}

TEST(GameManager, RevenueEventUsesTheKitTokenInDollars) {
    GameSceneFixture game;
    // Set before the first revenue event, since that is when the manager reads the token. The
    // change to another token between the two calls must have no effect on the second event.
    game::QirvoSDKSettings::Load().attributionPurchaseRevenueToken = "r3v9ab";
    GameManager::inst->TrackAdjustRevenueEvent(4.99f, "T-1");
    game::QirvoSDKSettings::Load().attributionPurchaseRevenueToken = "zzzzzz";
    GameManager::inst->TrackAdjustRevenueEvent(0.99f, "T-2");
    const auto& events = Attribution().Events();
    // Guards the subtraction below: size() is unsigned, so with fewer than two events size() - 2
    // would wrap to a huge index.
    ASSERT_GE(events.size(), 2u);
    for (size_t i = events.size() - 2; i < events.size(); ++i) {
        EXPECT_EQ(events[i].token, "r3v9ab");  // loaded on first use and kept
        EXPECT_TRUE(events[i].hasRevenue);
        EXPECT_EQ(events[i].currency, "USD");
    }
    // The price goes in as a float and 4.99 is not exact in one, so it is compared with a
    // tolerance; the error is under a millionth, well inside 1e-5.
    EXPECT_NEAR(events[events.size() - 2].revenue, 4.99, 1e-5);
    EXPECT_EQ(events.back().callbackParameters, (Params{{"TransactionID", "T-2"}}));
}
