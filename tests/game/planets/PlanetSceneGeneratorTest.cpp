// The mission-pack generator of a planet: the pack's kind by the global pack count, its size and
// difficulties, its enemies, backgrounds and places, and what it leaves in the store.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/Background.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsSceneController.h"
#include "game/planets/SequencesController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

namespace {

using game::MissionHardType;
using game::MissionPointerState;
using game::PlanetType;
using game::PlayerPrefsController;
using H = MissionHardType;

// Sets up what the generator reads: an empty store, a director with its roster, the special enemy
// and two bosses, and a map with EARTH open and MOON locked. Tests set the pack count through
// MakePack and then inspect the pointers' records and the store. The seed fixes the random draws,
// so a failing seed can be repeated.
struct PlanetFixture {
    explicit PlanetFixture(int rosterSize = 8, int backgroundCount = 2, uint32_t seed = 7) : scene(seed) {
        // PlayerPrefsController holds its values in statics that outlive a test, so each fixture
        // reopens the store and initialises again before it sets the level.
        engine::PlayerPrefs::OpenInMemory();
        PlayerPrefsController::Init();
        PlayerPrefsController::level = 3;
        // The director has to exist before the first NewEnemy call, which parents each enemy to
        // its transform.
        director = &scene.Add<game::EnemyController>("director");
        game::EnemyController::inst = director;
        for (int i = 0; i < rosterSize; ++i)
            director->enemies.emplace_back(&NewEnemy(i, game::EnemyType::ORDINARY));
        // The special enemy is kept outside the ordinary roster array. Its id 50 lies clear of the
        // roster's ids from 0 and the bosses' from 100, as usage is stored by id.
        director->ridodev = &NewEnemy(50, game::EnemyType::ORDINARY);
        for (int i = 0; i < 2; ++i)
            director->bosses.emplace_back(&NewEnemy(100 + i, game::EnemyType::BOSS));
        map = &scene.Add<game::PlanetsSceneController>("planets");
        game::PlanetsSceneController::inst = map;
        earth = &NewPlanet(PlanetType::EARTH, backgroundCount);
        moon = &NewPlanet(PlanetType::MOON, backgroundCount);
        earth->unlocked = true;
    }

    // Only creates the enemy under the director; the caller decides which list it joins, or that
    // it joins none.
    TestEnemy& NewEnemy(int id, game::EnemyType type) {
        auto& e = scene.Object("enemy", &director->GetTransform()).AddComponent<TestEnemy>();
        e.id = id;
        e.enemyType = type;
        return e;
    }

    // Attaches backgrounds, clock and pointers first, then calls Init on the complete planet and
    // registers it with the map. The planet starts locked unless the caller opens it.
    game::PlanetScene& NewPlanet(PlanetType type, int backgroundCount) {
        auto& planet = scene.Add<game::PlanetScene>("planet");
        planet.planetType = type;
        for (int i = 0; i < backgroundCount; ++i) {
            auto& bg = scene.Object("bg", &planet.GetTransform()).AddComponent<game::Background>();
            bg.tupleID = {type, i};
            planet.backgrounds.emplace_back(&bg);
        }
        engine::GameObject& clock = scene.Object("clock", &planet.GetTransform());
        engine::GameObject& centre = scene.Object("centre", &clock.GetTransform());
        // The hand's length of 5 is the radius of the clock's circle, on which the stored pointer
        // places are checked later.
        scene.Object("hand", &centre.GetTransform()).GetTransform().localPosition = {0.0f, 5.0f, 0.0f};
        planet.pointersClock = &clock.AddComponent<game::MissionPointersClock>();
        for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i)
            planet.list_pointers.Add(
                &scene.Object("pointer", &clock.GetTransform()).AddComponent<game::MissionPointer>());
        planet.Init();
        map->planets.emplace_back(&planet);
        return planet;
    }

    // Builds the pack that comes after `packs` packs.
    void MakePack(game::PlanetScene& planet, int packs) {
        // The count is global and not per planet, and it says how many packs exist already: 5 here
        // makes the sixth pack. Making the pack raises it by one.
        PlayerPrefsController::planetMissionsPacksCount = packs;
        planet.CreateNewMissionsPack();
    }

    // Leaves out slots without an open mission, so the size of the result is the size of the pack.
    // An index matches a slot number as long as the missions fill the slots from 0.
    static std::vector<H> HardTypes(const game::PlanetScene& planet) {
        std::vector<H> out;
        for (int i = 0; i < planet.list_pointers.Count(); ++i)
            if (planet.list_pointers[i]->state == MissionPointerState::HAS_MISSION)
                out.push_back(planet.list_pointers[i]->missionDescription.missionHardType);
        return out;
    }
    // Does not look at the slot's state, so it also returns the record of a slot that holds no
    // mission.
    static const game::MissionDescription& Mission(const game::PlanetScene& planet, int i) {
        return planet.list_pointers[i]->missionDescription;
    }

    TestScene scene;
    game::EnemyController* director = nullptr;
    game::PlanetsSceneController* map = nullptr;
    game::PlanetScene* earth = nullptr;
    game::PlanetScene* moon = nullptr;
};

TEST(PlanetSceneGenerator, TheFirstFourPacksAreScriptedWithFixedLevelsUpToLevelThirteen) {
    struct Case {
        int packs;
        std::vector<H> hardTypes;
        std::vector<int> levels;
    };
    const Case cases[] = {
        {0, {H::EASY, H::EASY}, {1, 2}},
        {1, {H::EASY, H::EASY, H::EASY}, {1, 2, 3}},
        {2, {H::EASY, H::MEDIUM}, {3, 7}},
        {3, {H::EASY, H::EASY, H::MEDIUM, H::HARD}, {2, 4, 8, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packs);
        // Each case gets a new fixture, so the enemies used and the values stored by one pack
        // cannot influence the next.
        PlanetFixture f;
        f.MakePack(*f.earth, c.packs);
        EXPECT_EQ(PlanetFixture::HardTypes(*f.earth), c.hardTypes);
        // Slots past the scripted levels must be empty: the first case fills 0 and 1 and leaves 2,
        // 3 and 4 without a mission.
        for (size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(PlanetFixture::Mission(*f.earth, static_cast<int>(i)).missionLevel, c.levels[i]);
        for (int i = static_cast<int>(c.levels.size()); i < 5; ++i)
            EXPECT_EQ(f.earth->list_pointers[i]->state, MissionPointerState::WITHOUT_MISSION);
        EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, c.packs + 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("m_7954c"), c.packs + 1);  // saved with the pack
    }
    // From level 14 on the same pack draws its levels from the difficulty's range.
    PlanetFixture f;
    PlayerPrefsController::level = 14;
    f.MakePack(*f.earth, 0);
    for (int i = 0; i < 2; ++i) {
        const int level = PlanetFixture::Mission(*f.earth, i).missionLevel;
        // Both missions of this pack are EASY, so at level 14 the range runs from 4 up to but not
        // including 9.
        EXPECT_GE(level, 14 - 10);
        EXPECT_LT(level, 14 - 5);
    }
}

TEST(PlanetSceneGenerator, EverySixthPackIsTheBossOfThePlanet) {
    // With 5, 11 or 17 packs made before, the new one is the 6th, 12th or 18th.
    for (const int packs : {5, 11, 17}) {
        SCOPED_TRACE(packs);
        PlanetFixture f;
        f.MakePack(*f.moon, packs);
        EXPECT_EQ(PlanetFixture::HardTypes(*f.moon), std::vector<H>{H::HARD});
        // Bosses are matched to planets by position in the director's list: MOON takes index 1
        // here.
        EXPECT_EQ(PlanetFixture::Mission(*f.moon, 0).enemy.Get(), f.director->bosses[1].Get());
        EXPECT_EQ(PlanetFixture::Mission(*f.moon, 0).coinsReward, game::MissionDescription::GOLDA_FOR_BOSS);
    }
    // A planet without a boss of its own takes one of the others.
    PlanetFixture f;
    // The director has two bosses and neither belongs to this planet, so the check asks only for
    // the type and not for a particular boss.
    game::PlanetScene& alien = f.NewPlanet(PlanetType::ALIEN_2, 1);
    f.MakePack(alien, 5);
    EXPECT_EQ(PlanetFixture::Mission(alien, 0).enemy->enemyType, game::EnemyType::BOSS);
}

TEST(PlanetSceneGenerator, ABossPackOfARosterWithoutBossesStillHasAnOpponent) {
    PlanetFixture f;
    // With no boss to give, the generator falls back on the ordinary roster, while the mission
    // keeps its HARD difficulty.
    f.director->bosses.clear();
    f.MakePack(*f.moon, 5);
    ASSERT_EQ(PlanetFixture::HardTypes(*f.moon), std::vector<H>{H::HARD});
    const game::Enemy* enemy = PlanetFixture::Mission(*f.moon, 0).enemy.Get();
    ASSERT_NE(enemy, nullptr);  // else the one mission could never be fought nor the pack used up
    EXPECT_EQ(enemy->enemyType, game::EnemyType::ORDINARY);
}

TEST(PlanetSceneGenerator, TheSpecialEnemyLeadsEarthsPackAtLeastAtMedium) {
    // The difficulties are drawn at random, so the rule is tried on several seeds and not on one
    // lucky draw.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        PlanetFixture f(8, 2, seed);
        // Six packs made before gives the seventh, which is past the four scripted ones and is not
        // a boss pack.
        f.MakePack(*f.earth, 6);
        const game::MissionDescription& lead = PlanetFixture::Mission(*f.earth, 0);
        ASSERT_EQ(lead.enemy.Get(), f.director->ridodev.Get());
        EXPECT_NE(lead.missionHardType, H::EASY);
        // The lead mission must be at least as hard as every other one in its pack. The casts rely
        // on the enum running from EASY to HARD.
        for (const H h : PlanetFixture::HardTypes(*f.earth))
            EXPECT_LE(static_cast<int>(h), static_cast<int>(lead.missionHardType));
        EXPECT_EQ(lead.background.Get(), f.earth->backgrounds[0].Get());
        // What is stored is the number of the pack just made, 6 + 1 = 7, and not the count before
        // it.
        EXPECT_EQ(PlayerPrefsController::EnemyLastMPackUsed_get(f.director->ridodev->id), 7);
        EXPECT_EQ(f.director->ridodev->timesUsed, 1);
    }
    // Not on another planet, and not again on EARTH until six packs later.
    PlanetFixture f;
    f.MakePack(*f.moon, 6);
    EXPECT_NE(PlanetFixture::Mission(*f.moon, 0).enemy.Get(), f.director->ridodev.Get());
    PlayerPrefsController::EnemyLastMPackUsed_set(f.director->ridodev->id, 7, false);
    f.MakePack(*f.earth, 9);
    EXPECT_NE(PlanetFixture::Mission(*f.earth, 0).enemy.Get(), f.director->ridodev.Get());
}

TEST(PlanetSceneGenerator, OrdinaryPacksHoldTwoToFiveMissionsWithTheDifficultyTable) {
    // Collects the pack size from every seed, so the check after the loop proves both that each
    // size from 2 to 5 turns up and that no other does.
    std::set<int> sizes;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        PlanetFixture f(8, 2, seed);
        f.MakePack(*f.earth, 4);  // MOON locked: no sequence or challenge can come
        const std::vector<H> h = PlanetFixture::HardTypes(*f.earth);
        sizes.insert(static_cast<int>(h.size()));
        int hard = 0;
        for (const H x : h)
            hard += x == H::HARD;
        // Three missions have one fixed mix. Four allow at most one HARD, and five fix only their
        // first two.
        if (h.size() == 3) {
            EXPECT_EQ(h, (std::vector<H>{H::EASY, H::MEDIUM, H::HARD}));
        }
        if (h.size() == 4) {
            EXPECT_LE(hard, 1);
        }
        if (h.size() == 5) {
            EXPECT_EQ(h[0], H::EASY);
            EXPECT_EQ(h[1], H::MEDIUM);
        }
        // The pack's enemies are all different while the roster has enough of them.
        std::set<const game::Enemy*> enemies;
        for (size_t i = 0; i < h.size(); ++i)
            enemies.insert(PlanetFixture::Mission(*f.earth, static_cast<int>(i)).enemy.Get());
        // The set drops repeats, so it matches the pack's size only when no enemy was drawn twice.
        // A roster of 8 covers the largest pack of 5.
        EXPECT_EQ(enemies.size(), h.size());
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4, 5}));
}

TEST(PlanetSceneGenerator, APackAvoidsTheEnemiesOfThePreviousPack) {
    // Ten enemies leave seven unused after the first pack of three, enough to fill the next four
    // without a repeat.
    PlanetFixture f(10, 2);
    f.MakePack(*f.earth, 1);  // three missions
    // Gathered now because the second pack writes its own enemies into the same slots.
    std::set<const game::Enemy*> first;
    for (int i = 0; i < 3; ++i)
        first.insert(PlanetFixture::Mission(*f.earth, i).enemy.Get());
    f.MakePack(*f.earth, 3);  // four more
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first.count(PlanetFixture::Mission(*f.earth, i).enemy.Get()), 0u) << i;
    // The director's own array is the planet's, kept most used first.
    for (size_t i = 1; i < f.director->enemies.size(); ++i)
        EXPECT_GE(f.director->enemies[i - 1]->timesUsed, f.director->enemies[i]->timesUsed);
}

TEST(PlanetSceneGenerator, ChallengeMissionsComeOnlyThroughTheMoonGateAndBringNoHerd) {
    PlanetFixture locked;
    // A threshold of 0 makes a challenge due at once, so the locked MOON is the only thing left to
    // hold it back.
    PlayerPrefsController::SetChallengeMission_nextAfterPack(PlanetType::EARTH, 0, false);
    locked.MakePack(*locked.earth, 4);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(PlanetFixture::Mission(*locked.earth, i).challengeEnemies.empty());

    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        PlanetFixture f(6, 2, seed);
        // Two herds in a roster of six leave four ordinary enemies, enough for a squad of three
        // without falling back on a herd.
        f.director->enemies[5]->enemyType = game::EnemyType::HERD;
        f.director->enemies[4]->enemyType = game::EnemyType::HERD;
        f.moon->unlocked = true;
        PlayerPrefsController::SetChallengeMission_nextAfterPack(PlanetType::EARTH, 0, false);
        f.MakePack(*f.earth, 1);  // a scripted pack can take one
        int challenges = 0;
        for (int i = 0; i < 3; ++i) {
            const game::MissionDescription& md = PlanetFixture::Mission(*f.earth, i);
            // An empty squad marks a normal mission. A challenge has a squad and no single enemy,
            // so the two forms exclude each other.
            if (md.challengeEnemies.empty()) continue;
            ++challenges;
            EXPECT_EQ(md.missionHardType, H::HARD);
            EXPECT_EQ(md.enemy.Get(), nullptr);
            EXPECT_GE(md.challengeEnemies.size(), 2u);
            EXPECT_LE(md.challengeEnemies.size(), 3u);
            for (const engine::Ref<game::Enemy>& e : md.challengeEnemies)
                EXPECT_NE(e->enemyType, game::EnemyType::HERD);
        }
        EXPECT_EQ(challenges, 1);
        // Taking the challenge moves the next one on by at least the planet's minimum delay,
        // counted from the 1 pack made before this one.
        EXPECT_GE(PlayerPrefsController::GetChallengeMission_nextAfterPack(PlanetType::EARTH),
                  1 + f.earth->challengeMission_packsDelay_min);
    }
}

TEST(PlanetSceneGenerator, AChallengeFromARosterOfHerdsOnlyEndsOnTheLeastUsedHerd) {
    PlanetFixture f(3, 1);
    for (int i = 0; i < 3; ++i) {
        f.director->enemies[static_cast<size_t>(i)]->enemyType = game::EnemyType::HERD;
        // The three herds get 5, 4 and 3 uses, so the last of them is the least used.
        f.director->enemies[static_cast<size_t>(i)]->timesUsed = 5 - i;
    }
    // Remembered before the call by pointer and not by index, since the director's array is
    // reordered by use.
    game::Enemy* leastUsed = f.director->enemies[2].Get();
    // The candidate list is static and outlives a fixture, so it is dropped first to keep enemies
    // of an earlier pack out of the draw.
    game::PlanetScene::enemiesToChooseFrom.Drop();
    game::MissionDescription md;
    f.earth->SetEnemyForMission(md, 1);
    // A squad normally has two or three members; with every candidate a herd it ends with this
    // single fallback instead of staying empty.
    ASSERT_EQ(md.challengeEnemies.size(), 1u);
    EXPECT_EQ(md.challengeEnemies[0].Get(), leastUsed);
}

TEST(PlanetSceneGenerator, BackgroundsAreSharedOnlyWhenThePlanetHasTooFew) {
    // Four missions and one background: all of them must share it. With five backgrounds, below,
    // the four must all differ.
    PlanetFixture one(8, 1);
    one.MakePack(*one.earth, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(PlanetFixture::Mission(*one.earth, i).background.Get(), one.earth->backgrounds[0].Get());

    PlanetFixture many(8, 5);
    many.MakePack(*many.earth, 3);
    std::set<const game::Background*> used;
    for (int i = 0; i < 4; ++i)
        used.insert(PlanetFixture::Mission(*many.earth, i).background.Get());
    EXPECT_EQ(used.size(), 4u);
}

TEST(PlanetSceneGenerator, TheStoredPackReadsBackAsMade) {
    PlanetFixture f;
    f.MakePack(*f.earth, 3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const game::MissionDescription& made = PlanetFixture::Mission(*f.earth, i);
        // A second record for the same planet and pointer starts without the generator's results,
        // so what matches afterwards came from the store.
        game::MissionDescription read(PlanetType::EARTH, f.earth->list_pointers[i]);
        ASSERT_TRUE(read.LoadSavedData());
        EXPECT_EQ(read.missionHardType, made.missionHardType);
        EXPECT_EQ(read.missionLevel, made.missionLevel);
        EXPECT_EQ(read.enemy.Get(), made.enemy.Get());
        EXPECT_EQ(read.enemyAltered, made.enemyAltered);
        EXPECT_EQ(read.background.Get(), made.background.Get());
        EXPECT_EQ(read.coinsReward, made.coinsReward);
        EXPECT_EQ(PlayerPrefsController::GetMissionPointerState(PlanetType::EARTH, i),
                  MissionPointerState::HAS_MISSION);
        // The pointer's place is on the clock's circle round its centre (radius 5 +2.7/-1.5).
        const engine::Vector3 p = PlayerPrefsController::ReadVector3_byID("mptr_0_" + std::to_string(i));
        // The place is stored in the clock's own space and the centre sits at its origin, so this
        // length is the distance from the centre. It must lie between 3.5 and 7.7, with a little
        // room for rounding.
        const float r = std::sqrt(p.x * p.x + p.y * p.y);
        EXPECT_GE(r, 5.0f - 1.5f - 1e-3f);
        EXPECT_LE(r, 5.0f + 2.7f + 1e-3f);
    }
    EXPECT_EQ(PlayerPrefsController::GetMissionPointerState(PlanetType::EARTH, 4),
              MissionPointerState::WITHOUT_MISSION);
}

// A sequence template of one pattern: three missions with their own difficulties and the box.
game::SequencesController& AddSequences(PlanetFixture& f, game::PlanetScene& planet, bool ownHardTypes) {
    // The sequence hangs under the clock, the object in whose space the pointers' places are
    // stored.
    engine::GameObject& root = f.scene.Object("sequences", &planet.pointersClock->GetTransform());
    auto& sequences = root.AddComponent<game::SequencesController>();
    engine::GameObject& patternObject = f.scene.Object("pattern", &root.GetTransform());
    auto& pattern = patternObject.AddComponent<game::SequencePattern>();
    pattern.patternID = 4;
    pattern.specificHardTypes = ownHardTypes;
    // An ordinary pack of three is EASY, MEDIUM, HARD, so this mix can only have come from the
    // pattern.
    const H kinds[] = {H::MEDIUM, H::HARD, H::MEDIUM};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& m = f.scene.Object("mission", &patternObject.GetTransform());
        // Each mission stands at its own x of 0, 1 or 2, so a pointer put on the wrong one would
        // show.
        m.GetTransform().localPosition = {static_cast<float>(i), 1.0f, 0.0f};
        m.AddComponent<game::SequenceMission>().missionHardType = kinds[i];
    }
    // The box is added after the missions and carries no SequenceMission, so the pattern still
    // counts three missions.
    f.scene.Object("box", &patternObject.GetTransform());
    planet.sequencesController = &sequences;
    // Init comes last, when the pattern with its missions and box is in place and the planet
    // already holds the controller.
    sequences.Init(&planet);
    return sequences;
}

TEST(PlanetSceneGenerator, ASequencePackTakesItsPatternsMissionsOnceMoonIsOpen) {
    PlanetFixture locked;
    AddSequences(locked, *locked.earth, true);
    // The sequence is due at once in both halves of the test, so whether MOON is open decides the
    // outcome.
    PlayerPrefsController::SetMissionsSequence_nextAfterPack(PlanetType::EARTH, 0, false);
    locked.MakePack(*locked.earth, 4);
    EXPECT_EQ(locked.earth->sequencesController->currState, game::SequencesControllerState::OFF);

    PlanetFixture f;
    f.moon->unlocked = true;
    game::SequencesController& sequences = AddSequences(f, *f.earth, true);
    PlayerPrefsController::SetMissionsSequence_nextAfterPack(PlanetType::EARTH, 0, false);
    f.MakePack(*f.earth, 4);
    EXPECT_EQ(PlanetFixture::HardTypes(*f.earth), (std::vector<H>{H::MEDIUM, H::HARD, H::MEDIUM}));
    EXPECT_EQ(sequences.currState, game::SequencesControllerState::ACTIVE);
    // The active state, the pattern in use and its use count are written to the store as well as
    // held by the controller.
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequenceState(PlanetType::EARTH),
              game::SequencesControllerState::ACTIVE);
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequencePatternID_inUse(PlanetType::EARTH), 4);
    EXPECT_EQ(PlayerPrefsController::GetMissionsSequencePatternID_timesUsed(4), 1);
    EXPECT_GE(PlayerPrefsController::GetMissionsSequence_nextAfterPack(PlanetType::EARTH),
              4 + f.earth->missionsSequence_packsDelay_min);
    // No challenge in a sequence, and each pointer on its pattern mission.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(PlanetFixture::Mission(*f.earth, i).challengeEnemies.empty());
        const engine::Vector3 stored = PlayerPrefsController::ReadVector3_byID("mptr_0_" + std::to_string(i));
        // GetPosition gives a world position while the store holds one relative to the clock, so
        // it is converted before the two are compared.
        const engine::Vector3 expected = f.earth->pointersClock->GetTransform().InverseTransformPoint(
            sequences.GetPosition(i));
        EXPECT_NEAR(stored.x, expected.x, 1e-4f);
        EXPECT_NEAR(stored.y, expected.y, 1e-4f);
    }
    // The next ordinary pack clears the sequence.
    f.MakePack(*f.earth, 5 + 1);
    // The count of 6 passes over 5, which would have made a boss pack instead of an ordinary one.
    EXPECT_EQ(sequences.currState, game::SequencesControllerState::OFF);
}

}  // namespace
