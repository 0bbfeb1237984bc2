// A boss fight reached through the opponent on demand: beaten by the autopilot, and winning
// against a player who stands still, each ending in its state.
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
#include "game/enemies/EnemyController.h"
#include "game/monsters/bosses/EnemyBossAbstract.h"
#include "support/TestScene.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;

// Builds the scene around one named enemy and remembers who was fought. The random state is reset
// and the level stored before BuildGameScene, so the scene is built with both in place.
struct BossFight {
    BossFight(const std::string& name, bool autopilot, int savedLevel) {
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(PlayerPrefsController::LEVEL_KEY, savedLevel);
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        onDemand = &content::EnemyOnDemand::Attach(scene.world, name);
        // The run without an autopilot reaches its fight as well, so Play needs no press from
        // here.
        if (autopilot) content::Autopilot::Attach(scene.world).pressPlay = false;
    }

    // The argument is a mark on the unscaled clock, not a duration, and a slowed or frozen time
    // scale does not delay reaching it.
    void PlayTo(double seconds) {
        while (engine::Time::UnscaledTime() < seconds) {
            run.StepFrame(scene.world);
            const game::EnemyController* director = game::EnemyController::inst.Get();
            // Sampling only while ACTIVE keeps the last opponent on record after the game has
            // returned to its menu.
            if (State() == GameStateType::ACTIVE && director->enemyCurr) {
                fought = director->enemyCurr->GetGameObject().name;
                // The cast gives null for an enemy that is not a boss; the tests assert on that
                // before reading its health.
                boss = dynamic_cast<game::EnemyBossAbstract*>(director->enemyCurr.Get());
            }
        }
    }
    GameStateType State() const { return game::GameManager::inst->GetGameState(); }

    // Members are built in this order, so the scene exists before the constructor body uses its
    // world, and it is destroyed after the run.
    TestScene scene;
    content::HeadlessRun run;
    content::EnemyOnDemand* onDemand = nullptr;
    std::string fought;
    game::EnemyBossAbstract* boss = nullptr;
};

// The parameter is both the name asked of EnemyOnDemand and the object name expected in the fight.
class BossFightTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BossFightTest, TheAutopilotBeatsTheBoss) {
    BossFight game(GetParam(), true, 6);
    game.PlayTo(240.0);
    EXPECT_EQ(game.fought, GetParam());
    ASSERT_NE(game.boss, nullptr);
    EXPECT_EQ(game.run.Summary().fightsWon, 1);
    EXPECT_EQ(game.run.Summary().fightsLost, 0);
    // An exact comparison: health must stop at zero and not fall below it.
    EXPECT_EQ(game.boss->health, 0.0f);
    // The 240 seconds must hold the fight and the way back to the menu.
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_TRUE(game.onDemand->finished);
}

TEST_P(BossFightTest, APlayerStandingStillLoses) {
    BossFight game(GetParam(), false, 6);
    game.PlayTo(240.0);
    EXPECT_EQ(game.fought, GetParam());
    ASSERT_NE(game.boss, nullptr);
    EXPECT_EQ(game.run.Summary().fightsWon, 0);
    EXPECT_EQ(game.run.Summary().fightsLost, 1);
    EXPECT_GT(game.boss->health, 0.0f);
    // Past the lost panel, the game is back in its menu.
    EXPECT_EQ(game.State(), GameStateType::PREPARE);
    EXPECT_TRUE(game.onDemand->finished);
}

// Two names over two test bodies give four tests.
INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest, ::testing::Values("AngryLizardKing", "AngryMechadzilla"));

}  // namespace
