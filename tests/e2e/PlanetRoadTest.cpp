// The road past the first lessons, played by the autopilot from a fresh save through the
// program's own headless runner: from level 3 every fight starts on the planet map (the
// Missions tab, a pointer, the card's Play), or once the medals open the league, every other
// one in the league; a mission's win is booked on the map, and a used-up pack gives way to a
// new one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/run/Autopilot.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/MissionDescription.h"
#include "game/core/save/LootBoxType.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "support/PromotionsSeen.h"
#include "support/TestScene.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;

struct PlanetRoad {
    explicit PlanetRoad(bool moonOpen = false) {
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        // MOON open brings the mission sequences to EARTH.
        if (moonOpen) engine::PlayerPrefs::SetInt("m_7943_1", 1);
        // The road's time budget is for fights; the autopilot's closing of the purchase
        // promotions is played in the road of the lessons.
        MarkPromotionsSeen();
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        content::Autopilot::Attach(scene.world);
    }

    // Plays until the level is reached, the fights are played or the time is up; watches every
    // fight's start.
    void PlayToLevel(int level, double seconds, int fights = 1 << 30) {
        GameStateType last = GameStateType::INIT;
        while (PlayerPrefsController::level < level && engine::Time::UnscaledTime() < seconds &&
               run.Summary().fightsWon + run.Summary().fightsLost < fights) {
            run.StepFrame(scene.world);
            const GameStateType now = game::GameManager::inst->GetGameState();
            if (now == GameStateType::ACTIVE && last != GameStateType::ACTIVE) OnFightStart();
            last = now;
            const game::PlanetScene* earth = game::PlanetsSceneController::inst->planets[0].Get();
            if (const game::SequencesController* s = earth->sequencesController.Get()) {
                if (s->currState == game::SequencesControllerState::ACTIVE) sequenceSeen = true;
                // Its box is claimable until it is collected.
                if (sequenceBoxClaimable && s->currState != game::SequencesControllerState::CLAIM)
                    sequenceBoxCollected = true;
                sequenceBoxClaimable = s->currState == game::SequencesControllerState::CLAIM;
            }
        }
    }

    void OnFightStart() {
        const game::PlanetsMenu& menu = *game::PlanetsMenu::inst;
        const game::MissionDescription* m = menu.startedMission;
        if (PlayerPrefsController::level < 3) {
            if (m) ++missionFightsBeforeLevel3;
            return;
        }
        if (game::PVPscreenMenu::pvpBattleStarted) {
            ++leagueFights;
            return;
        }
        if (!m) {
            ++plainFightsFromLevel3;
            return;
        }
        ++missionFights;
        const game::Enemy* fought = game::EnemyController::inst->enemyCurr.Get();
        if (fought && m->challengeEnemies.empty() && fought != m->enemy.Get()) ++wrongEnemy;
        if (m->missionPointer) slotsFought.insert(m->missionPointer->pointerID);
    }

    TestScene scene;
    content::HeadlessRun run;
    int missionFightsBeforeLevel3 = 0;
    int plainFightsFromLevel3 = 0;
    int missionFights = 0;
    int leagueFights = 0;
    int wrongEnemy = 0;
    std::set<int> slotsFought;
    bool sequenceSeen = false;
    bool sequenceBoxClaimable = false;
    bool sequenceBoxCollected = false;
};

TEST(PlanetRoad, TheAutopilotPlaysTwentyLevelsPastTheLessonsOnThePlanetMap) {
    LogCapture log;
    PlanetRoad road;
    road.PlayToLevel(23, 3000.0);

    ASSERT_EQ(PlayerPrefsController::level, 23) << "stuck at level " << PlayerPrefsController::level;
    EXPECT_EQ(road.missionFightsBeforeLevel3, 0);  // the first two levels are the lessons' own
    EXPECT_EQ(road.plainFightsFromLevel3, 0);
    EXPECT_GE(road.missionFights, 14);
    EXPECT_GE(road.missionFights + road.leagueFights, 20);
    EXPECT_GE(road.leagueFights, 2) << "the medals open the league on the way";
    EXPECT_EQ(road.wrongEnemy, 0);
    // The director hardens the fights with the level and eases them after losses, and a boss
    // mission may take a few tries: lost fights on the way are the game's own answer, a road
    // that keeps losing is not.
    EXPECT_LT(road.run.Summary().fightsLost, road.run.Summary().fightsWon / 2);
    // Won missions paid their medals, and used-up packs were replaced: the first scripted packs
    // hold two and three missions, so twenty wins need several packs.
    EXPECT_GT(PlayerPrefsController::planetPoints, 0);
    EXPECT_GE(PlayerPrefsController::planetMissionsPacksCount, 5);
    EXPECT_GT(road.slotsFought.size(), 1u);
    // Each return to the map flies the won medals, with their sound.
    EXPECT_EQ(log.Count("null audio clip"), 0);
}

TEST(PlanetRoad, WithMoonOpenTheSequencesComeTheirBoxesAreClaimedAndTheRoadGoesOn) {
    PlanetRoad road(true);
    road.PlayToLevel(45, 3000.0);

    ASSERT_EQ(PlayerPrefsController::level, 45) << "stuck at level " << PlayerPrefsController::level;
    EXPECT_EQ(road.plainFightsFromLevel3, 0);
    EXPECT_TRUE(road.sequenceSeen) << road.missionFights << " missions, " << road.leagueFights << " league matches";
    // Its box was claimed (the SIMPLE loot box it pays the autopilot opens at its next visit).
    EXPECT_TRUE(road.sequenceBoxCollected);
}

// The box of a sequence can stand under the lock of one of its own missions, and a tap on its
// middle then reached only the lock's "finish the one before" toast: the road stopped at level
// 78 for good.
TEST(PlanetRoad, TheAutopilotsRoadRunsAThousandFightsFromAFreshSave) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's build plays about two levels a second: a hundred still pass level 78.
    constexpr int kFights = 100;
#else
    constexpr int kFights = 1000;
#endif
    PlanetRoad road;
    // A healthy road plays a fight a minute of game time or faster.
    road.PlayToLevel(kFights + 1, 80000.0, kFights);
    const content::RunSummary& summary = road.run.Summary();
    ASSERT_GE(summary.fightsWon + summary.fightsLost, kFights) << "stuck at level " << PlayerPrefsController::level;
    EXPECT_EQ(road.plainFightsFromLevel3, 0);
    EXPECT_EQ(road.wrongEnemy, 0);
}

}  // namespace
