// A fight against one opponent of the roster, started at once from a save as the program's
// --enemy starts it: won by the autopilot, lost by nobody playing, each ending in its state with
// its rewards booked in the store.
#include <gtest/gtest.h>

#include <string>

#include "content/run/Autopilot.h"
#include "content/run/EnemyOnDemand.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/PlanetsMenu.h"
#include "game/ui/ButtonRepair.h"
#include "game/ui/TutorialController.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;

struct OnDemandFight {
    // No name: the autopilot alone, from the menu.
    OnDemandFight(const std::string& name, bool autopilot, int savedLevel = 1, bool robotDamaged = false) {
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        if (savedLevel > 1) engine::PlayerPrefs::SetInt(PlayerPrefsController::LEVEL_KEY, savedLevel);
        if (robotDamaged) PlayerPrefsController::playerRobotIsDamaged(true);
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        if (!name.empty()) onDemand = &content::EnemyOnDemand::Attach(scene.world, name);
        if (autopilot) content::Autopilot::Attach(scene.world).pressPlay = name.empty();
    }

    // Steps to `seconds` of unscaled game time, watching for a lesson and for the opponent.
    void PlayTo(double seconds) {
        while (engine::Time::UnscaledTime() < seconds) {
            run.StepFrame(scene.world);
            const game::TutorialController* t = game::TutorialController::inst.Get();
            if (t && (t->dodgeTutorialActive || t->dragTutorialActive || t->punchTutorialActive ||
                      t->blockTutorialActive))
                lessonSeen = true;
            if (State() == GameStateType::ACTIVE && game::EnemyController::inst->enemyCurr)
                fought = game::EnemyController::inst->enemyCurr->GetGameObject().name;
        }
    }
    GameStateType State() const { return game::GameManager::inst->GetGameState(); }

    TestScene scene;
    content::HeadlessRun run;
    content::EnemyOnDemand* onDemand = nullptr;
    bool lessonSeen = false;
    std::string fought;
};

// Statics outlive a scene within a test, so each saved level is a test of its own.
void ExpectAutopilotWinAt(int level, const std::string& name = "AngryRobot1") {
    OnDemandFight game(name, true, level);
    game.PlayTo(120.0);

    EXPECT_EQ(game.fought, name);
    EXPECT_GE(game.onDemand->Mission().missionLevel, 1);
    EXPECT_LE(game.onDemand->Mission().missionLevel, level);  // the enemy's caps may lower it
    EXPECT_FALSE(game.lessonSeen);
    EXPECT_EQ(game.run.Summary().fightsWon, 1);
    EXPECT_EQ(game.run.Summary().fightsLost, 0);
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_TRUE(game.onDemand->finished);
    EXPECT_EQ(game::PlanetsMenu::inst->startedMission, nullptr);  // the menu's fights are its own again
    // The win's level and the mission's coins, in the store.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::LEVEL_KEY), level + 1);
    EXPECT_GT(game.onDemand->Mission().coinsReward, 0);
    EXPECT_EQ(PlayerPrefsController::golda, game.onDemand->Mission().coinsReward);
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
}

TEST(EnemyOnDemand, TheAutopilotWinsAtLevelOneWithoutTheLesson) {
    ExpectAutopilotWinAt(1);
}

TEST(EnemyOnDemand, TheAutopilotWinsAtLevelThreeWithoutAPlanetMap) {
    ExpectAutopilotWinAt(3);
}

TEST(EnemyOnDemand, ARobotLeftDamagedIsRepairedBeforeTheFight) {
    OnDemandFight game("AngryRobot1", true, 2, true);
    game.PlayTo(5.0);
    EXPECT_EQ(game.State(), GameStateType::ACTIVE);
    EXPECT_FALSE(PlayerPrefsController::playerRobotIsDamaged());
    EXPECT_FALSE(game::ButtonRepair::inst->GetGameObject().ActiveInHierarchy());
    game.PlayTo(120.0);
    EXPECT_EQ(game.run.Summary().fightsWon, 1);
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
}

void ExpectStandingStillLost(const std::string& name) {
    OnDemandFight game(name, false);
    game.PlayTo(240.0);

    EXPECT_EQ(game.fought, name);
    EXPECT_FALSE(game.lessonSeen);
    EXPECT_EQ(game.run.Summary().fightsWon, 0);
    EXPECT_EQ(game.run.Summary().fightsLost, 1);
    EXPECT_EQ(game.State(), GameStateType::LEVEL_LOST);  // the lost panel waits for a press
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::LEVEL_KEY, 1), 1);
    EXPECT_EQ(PlayerPrefsController::lvlAttempts, 1);
    EXPECT_EQ(PlayerPrefsController::golda, 0);
}

TEST(EnemyOnDemand, NobodyPlayingLosesTheFightAndOnlyItsAttemptIsBooked) {
    ExpectStandingStillLost("AngryRobot1");
}

// The rest of the roster, each monster a fight of its own: beaten by the autopilot at a level
// with every attack of its, and beating a player who does nothing.
class RosterOnDemand : public testing::TestWithParam<const char*> {};

TEST_P(RosterOnDemand, TheAutopilotWins) {
    ExpectAutopilotWinAt(5, GetParam());
}

TEST_P(RosterOnDemand, NobodyPlayingLoses) {
    ExpectStandingStillLost(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Monsters, RosterOnDemand, testing::Values("AngryDino", "AngryBlackKnight", "AngryTankerRobot",
                                                                 "AngryAlienGalaxia", "AngryGhost", "AngryGalaxyRobot",
                                                                 "AngryTrooperRobot", "AngryWorm", "AngryDragonRed",
                                                                 "AngryEyeball", "AngryEyeWizard", "AngryAlienBlink",
                                                                 "AngryRidodev", "AngryFlyingMonster", "AngryAlienWreck",
                                                                 "AngryGolemFire", "AngryScorpion", "AngryPlant",
                                                                 "AngryDragonMetal"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The herd of small enemies through the same road: the autopilot aims at its members one by
// one until the last is gone.
TEST(EnemyOnDemand, TheAutopilotBeatsTheHerd) {
    ExpectAutopilotWinAt(5, "Herd");
}

TEST(EnemyOnDemand, TheHerdBeatsNobodyPlaying) {
    ExpectStandingStillLost("Herd");
}

TEST(EnemyOnDemand, AnUnknownNameLeavesTheGameInItsMenu) {
    OnDemandFight game("NoSuchRobot", true);
    game.PlayTo(10.0);
    EXPECT_TRUE(game.fought.empty());
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_EQ(game.run.Summary().fightsWon + game.run.Summary().fightsLost, 0);
}

// Without an opponent on demand the autopilot takes the menu's road: Play, the first level's
// lesson, the fight, Next, and the same again on level 2.
TEST(Autopilot, PlaysTheFirstLevelsFromTheMenuLessonIncluded) {
    OnDemandFight game("", true);
    // Level 3 is the planet map's; the road here ends at its menu.
    for (double t = 5.0; t <= 90.0 && PlayerPrefsController::level < 3; t += 5.0)
        game.PlayTo(t);
    EXPECT_TRUE(game.lessonSeen);
    EXPECT_EQ(game.run.Summary().fightsWon, 2);
    EXPECT_EQ(game.run.Summary().fightsLost, 0);
    EXPECT_EQ(PlayerPrefsController::level, 3);
}

// The program's own road, twice on one data folder: the fight and its summary, then the save
// it left.
TEST(EnemyOnDemand, TheProgramPlaysTheNamedOpponentAndSavesTheResult) {
    TempDir dir;
    const std::string won = "--data " + dir.File("won");
    std::string out;
    ASSERT_EQ(RunGame(won + " --enemy AngryRobot1 --autopilot --seconds 120", &out), 0) << out;
    EXPECT_NE(out.find("velkaron: level 2, "), std::string::npos) << out;
    EXPECT_NE(out.find("; fights won 1, lost 0;"), std::string::npos) << out;
    const std::string summary = out.substr(out.find("velkaron: level 2, "));
    ASSERT_EQ(RunGame(won + " --frames 1", &out), 0) << out;
    EXPECT_NE(out.find(summary.substr(0, summary.find(';'))), std::string::npos) << out;

    ASSERT_EQ(RunGame("--data " + dir.File("lost") + " --enemy AngryRobot1 --seconds 240", &out), 0) << out;
    EXPECT_NE(out.find("velkaron: level 1, 0 coins, 0 cores; fights won 0, lost 1;"), std::string::npos) << out;
}

}  // namespace

// The league robot through the same road: a league match at the on-demand hardness, with no
// lesson, won by the autopilot and lost by nobody playing; the league's rewards come later, so
// only the fight's outcome and the level count here. One fight per test, as statics outlive a
// scene.
void ExpectLeagueFight(bool autopilot) {
    OnDemandFight game(content::EnemyOnDemand::kLeagueRobotName, autopilot, 3);
    game.PlayTo(autopilot ? 120.0 : 240.0);
    EXPECT_EQ(game.fought, "LeagueRobot");
    EXPECT_FALSE(game.lessonSeen);
    EXPECT_EQ(game.run.Summary().fightsWon, autopilot ? 1 : 0);
    EXPECT_EQ(game.run.Summary().fightsLost, autopilot ? 0 : 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerPrefsController::LEVEL_KEY, 1), autopilot ? 4 : 3);
    EXPECT_EQ(game.State(), autopilot ? GameStateType::PREPARE : GameStateType::LEVEL_LOST);
}

TEST(EnemyOnDemand, TheAutopilotBeatsTheLeagueRobot) {
    ExpectLeagueFight(true);
}

TEST(EnemyOnDemand, TheLeagueRobotBeatsNobodyPlaying) {
    ExpectLeagueFight(false);
}
