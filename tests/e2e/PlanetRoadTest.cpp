// The road past the first lessons, played by the autopilot from a fresh save through the
// program's own headless runner: from level 3 every fight starts on the planet map (the
// Missions tab, a pointer, the card's Play), or once the medals open the league, every other
// one in the league; a mission's win is booked on the map, and a used-up pack gives way to a
// new one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/Autopilot.h"
#include "content/GameScene.h"
#include "content/HeadlessRun.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/battle/GameManager.h"
#include "game/battle/MissionDescription.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyController.h"
#include "game/lootboxes/LootBoxType.h"
#include "game/meta/PVPscreenMenu.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "support/TestScene.h"

namespace {

using game::GameStateType;
using game::PlayerPrefsController;

struct PlanetRoad {
    explicit PlanetRoad(bool moonOpen = false) {
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        // The Missions tab opens the map once the shop lesson is done; there is no such lesson
        // to play through, so the save has it done.
        engine::PlayerPrefs::SetInt(PlayerPrefsController::TUTORIAL_IAP, 1);
        // MOON open brings the mission sequences to EARTH.
        if (moonOpen) engine::PlayerPrefs::SetInt("m_7943_1", 1);
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        content::Autopilot::Attach(scene.world);
    }

    // Plays until the level is reached or the time is up; watches every fight's start.
    void PlayToLevel(int level, double seconds) {
        GameStateType last = GameStateType::INIT;
        while (PlayerPrefsController::level < level && engine::Time::UnscaledTime() < seconds) {
            run.StepFrame(scene.world);
            const GameStateType now = game::GameManager::inst->GetGameState();
            if (now == GameStateType::ACTIVE && last != GameStateType::ACTIVE) OnFightStart();
            last = now;
            const game::PlanetScene* earth = game::PlanetsSceneController::inst->planets[0].Get();
            if (const game::SequencesController* s = earth->sequencesController.Get()) {
                if (s->currState == game::SequencesControllerState::ACTIVE) sequenceSeen = true;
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
};

TEST(PlanetRoad, TheAutopilotPlaysTwentyLevelsPastTheLessonsOnThePlanetMap) {
    PlanetRoad road;
    road.PlayToLevel(23, 3000.0);

    ASSERT_EQ(PlayerPrefsController::level, 23) << "stuck at level " << PlayerPrefsController::level;
    EXPECT_EQ(road.missionFightsBeforeLevel3, 0);  // the first two levels are the lessons' own
    EXPECT_EQ(road.plainFightsFromLevel3, 0);
    EXPECT_GE(road.missionFights, 14);
    EXPECT_GE(road.missionFights + road.leagueFights, 20);
    EXPECT_GE(road.leagueFights, 2) << "the medals open the league on the way";
    EXPECT_EQ(road.wrongEnemy, 0);
    EXPECT_EQ(road.run.Summary().fightsLost, 0);
    // Won missions paid their medals, and used-up packs were replaced: the first scripted packs
    // hold two and three missions, so twenty wins need several packs.
    EXPECT_GT(PlayerPrefsController::planetPoints, 0);
    EXPECT_GE(PlayerPrefsController::planetMissionsPacksCount, 5);
    EXPECT_GT(road.slotsFought.size(), 1u);
}

TEST(PlanetRoad, WithMoonOpenTheSequencesComeTheirBoxesAreClaimedAndTheRoadGoesOn) {
    PlanetRoad road(true);
    road.PlayToLevel(31, 3000.0);

    ASSERT_EQ(PlayerPrefsController::level, 31) << "stuck at level " << PlayerPrefsController::level;
    EXPECT_EQ(road.plainFightsFromLevel3, 0);
    EXPECT_TRUE(road.sequenceSeen) << road.missionFights << " missions, " << road.leagueFights << " league matches";
    // A claimed box pays one SIMPLE loot box.
    EXPECT_GT(PlayerPrefsController::GetLootBoxesOfTypeQuantity(game::LootBoxType::SIMPLE), 0);
}

}  // namespace
