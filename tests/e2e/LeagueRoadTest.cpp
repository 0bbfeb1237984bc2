// The league on the road, played by the autopilot through the program's headless runner from a
// fresh save: closed until the medals reach the unlock count, then every other fight is a league
// match found by the roulette, and a week that the clock ends is claimed and the next one begun.
#include <gtest/gtest.h>

#include <string>

#include "content/run/Autopilot.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/league/PlayerEnemy.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/meta/PvpLeaderboard.h"
#include "support/TestScene.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;
using game::PVPscreenMenu;

struct LeagueRoad {
    LeagueRoad() {
        engine::Random::ResetStatics();
        engine::DateTime::SetNow(engine::DateTime(2026, 1, 7, 9, 0, 0));  // a Wednesday
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(PlayerPrefsController::TUTORIAL_IAP, 1);
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        content::Autopilot::Attach(scene.world);
    }

    // Steps until `done` or the game time is up; watches every fight's start.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        const double end = engine::Time::UnscaledTime() + seconds;
        GameStateType last = GameStateType::INIT;
        while (!done()) {
            if (engine::Time::UnscaledTime() > end) return false;
            run.StepFrame(scene.world);
            const GameStateType now = game::GameManager::inst->GetGameState();
            if (now == GameStateType::ACTIVE && last != GameStateType::ACTIVE && PVPscreenMenu::pvpBattleStarted) {
                ++leagueMatches;
                if (PlayerPrefsController::planetPoints < game::MyFirebaseRemoteConfig::PVP_feature_unlocked_at_x_medals)
                    ++matchesBeforeUnlock;
                if (!dynamic_cast<const game::PlayerEnemy*>(game::EnemyController::inst->enemyCurr.Get())) ++wrongOpponent;
            }
            if (now == GameStateType::LEVEL_LOST && last != GameStateType::LEVEL_LOST && PVPscreenMenu::pvpBattleStarted)
                ++leagueLost;
            last = now;
        }
        return true;
    }

    TestScene scene;
    content::HeadlessRun run;
    int leagueMatches = 0;
    int leagueLost = 0;
    int matchesBeforeUnlock = 0;
    int wrongOpponent = 0;
};

}  // namespace

TEST(LeagueRoad, TheAutopilotPlaysLeagueMatchesOnceTheMedalsOpenItAndClaimsTheWeekTheClockEnds) {
    LeagueRoad road;
    ASSERT_TRUE(road.PlayUntil([&] { return road.leagueMatches >= 3; }, 1500.0))
        << "level " << PlayerPrefsController::level << ", " << PlayerPrefsController::planetPoints << " medals";
    EXPECT_EQ(road.matchesBeforeUnlock, 0);
    EXPECT_EQ(road.wrongOpponent, 0);
    ASSERT_TRUE(road.PlayUntil([] { return game::GameManager::inst->GetGameState() == GameStateType::PREPARE; }, 120.0));
    EXPECT_GE(PlayerPrefsController::GetPVPpoints(), 2 * game::PvpLeaderboard::POINTS_FOR_WIN_MIN);
    // The road's monsters and bosses may win a fight now and then; the league's robots no match.
    EXPECT_EQ(road.leagueLost, 0);

    // The device's clock passes Monday midnight while the player is in the menus.
    const std::string week = PlayerPrefsController::GetTimeTicks_byID("p17");
    engine::DateTime::SetNow(engine::DateTime(2026, 1, 12, 0, 5, 0));
    ASSERT_TRUE(road.PlayUntil([&] { return PlayerPrefsController::GetTimeTicks_byID("p17") != week; }, 300.0))
        << "the week was never claimed";
    EXPECT_EQ(PlayerPrefsController::GetTimeTicks_byID("p17"), std::to_string(engine::DateTime(2026, 1, 12).Ticks()));
    EXPECT_EQ(PVPscreenMenu::currState, PVPscreenMenu::PvpCurrState::ACTIVE);
    EXPECT_EQ(PlayerPrefsController::GetPVPpoints(), 0);
    // And the new week is played on.
    const int matches = road.leagueMatches;
    ASSERT_TRUE(road.PlayUntil([&] { return road.leagueMatches > matches; }, 600.0));
}
