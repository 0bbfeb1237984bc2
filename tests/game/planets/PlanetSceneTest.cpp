// A planet on the map and its mission pointers: the pack made or regenerated when the planet is
// selected, the turn that shows a new pack, the pointers' pop-in, boss marks and colours, and
// the unlock.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/Background.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/enemies/EnemyController.h"
#include "game/planets/MissionPointer.h"
#include "game/planets/MissionPointersClock.h"
#include "game/planets/NewEnemyFX.h"
#include "game/planets/PlanetScene.h"
#include "game/planets/PlanetsMenu.h"
#include "game/planets/PlanetsSceneController.h"
#include "support/TestEnemy.h"
#include "support/TestScene.h"

namespace {

using game::MissionPointerState;
using game::PlanetType;
using game::PlayerPrefsController;
using FS = game::FlowChecker::FlowState;

// Builds a map with a single planet of the chosen type, together with the tween controller, menu
// and banner that its animations use. Tests call the planet directly, move time on with
// StepSeconds, and read the pointers, the static pack count and the store. MOON starts locked, and
// tests that need it open set that themselves.
struct MapFixture {
    explicit MapFixture(PlanetType type = PlanetType::EARTH) {
        engine::PlayerPrefs::OpenInMemory();
        PlayerPrefsController::Init();
        PlayerPrefsController::level = 3;
        // Present before the planet is built, since the turn and the pop-in of the pointers run
        // over time.
        scene.Add<game::TweenController>("tweens").Init();
        director = &scene.Add<game::EnemyController>("director");
        game::EnemyController::inst = director;
        for (int i = 0; i < 6; ++i)
            director->enemies.emplace_back(&NewEnemy(i, game::EnemyType::ORDINARY));
        for (int i = 0; i < 5; ++i)
            director->bosses.emplace_back(&NewEnemy(100 + i, game::EnemyType::BOSS));
        map = &scene.Add<game::PlanetsSceneController>("map");
        game::PlanetsSceneController::inst = map;
        // Running from red at 0 to blue at 1, the mask's gradient lets a test read the hardness
        // from two colour channels.
        map->missionPointerGradientMask.SetKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Blue(), 1.0f}},
                                               {{1.0f, 0.0f}});
        menu = &scene.Add<game::PlanetsMenu>("menu");
        game::PlanetsMenu::inst = menu;
        menu->newEnemyFX = &scene.Add<game::NewEnemyFX>("banner");
        menu->newEnemyFX->Init();

        planet = &scene.Add<game::PlanetScene>("planet");
        planet->planetType = type;
        scene.Object("model", &planet->GetTransform());
        auto& bg = scene.Object("bg", &planet->GetTransform()).AddComponent<game::Background>();
        planet->backgrounds.emplace_back(&bg);
        engine::GameObject& clock = scene.Object("clock", &planet->GetTransform());
        engine::GameObject& centre = scene.Object("centre", &clock.GetTransform());
        scene.Object("hand", &centre.GetTransform()).GetTransform().localPosition = {0.0f, 5.0f, 0.0f};
        planet->pointersClock = &clock.AddComponent<game::MissionPointersClock>();
        for (int i = 0; i < game::PlanetScene::POINTERS_AMOUNT; ++i) {
            auto& p = scene.Object("pointer", &clock.GetTransform()).AddComponent<game::MissionPointer>();
            p.checkMark = &scene.Object("check", &p.GetTransform());
            p.go_outline = &scene.Object("outline", &p.GetTransform());
            p.go_bossMark = &scene.Object("boss", &p.GetTransform());
            p.missionLock = &scene.Object("lock", &p.GetTransform());
            p.maskSprite = &scene.Object("mask", &p.GetTransform()).AddComponent<engine::SpriteRenderer>();
            p.sr_enemyRender = &scene.Object("enemy", &p.GetTransform()).AddComponent<engine::SpriteRenderer>();
            planet->list_pointers.Add(&p);
        }
        // Init runs on a planet whose model, background, clock and pointers are attached; only
        // then does it become the map's current planet.
        planet->Init();
        map->planets.emplace_back(planet);
        map->currPlanet = planet;
    }

    TestEnemy& NewEnemy(int id, game::EnemyType type) {
        auto& e = scene.Object("enemy", &director->GetTransform()).AddComponent<TestEnemy>();
        e.id = id;
        e.enemyType = type;
        // A sprite name made from the id lets a sprite comparison tell one enemy from another.
        e.enemySprite = "enemy_" + std::to_string(id);
        return e;
    }
    game::MissionPointer& Pointer(int i) { return *planet->list_pointers[i]; }
    // Counts every pointer that is not fully hidden, so one still waiting out its delay, growing
    // or shrinking counts as shown.
    int ShownPointers() {
        int n = 0;
        for (int i = 0; i < 5; ++i)
            n += Pointer(i).flowChecker.currState != FS::OFF;
        return n;
    }

    TestScene scene{5};
    game::EnemyController* director = nullptr;
    game::PlanetsSceneController* map = nullptr;
    game::PlanetsMenu* menu = nullptr;
    game::PlanetScene* planet = nullptr;
};

TEST(PlanetScene, AnEmptySaveMakesTheFirstPackAndTurnsTheGlobeToShowIt) {
    MapFixture f;
    f.planet->Select();
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, 1);
    EXPECT_TRUE(f.planet->NewMissionsRotationActive());
    EXPECT_EQ(f.ShownPointers(), 0);  // none pops in before the turn
    // The turn's step is saved as the globe's new rotation.
    EXPECT_EQ(PlayerPrefsController::GetPlanetRotationByType(PlanetType::EARTH), f.planet->rotation);

    // Long enough for the turn to end and for the pointers to begin their show, which starts only
    // after it.
    f.scene.StepSeconds(1.7f);
    EXPECT_FALSE(f.planet->NewMissionsRotationActive());
    EXPECT_EQ(f.ShownPointers(), 2);  // the first scripted pack
    // The new-enemy form: its text stays 0.7 of its length.
    EXPECT_FLOAT_EQ(f.menu->newEnemyFX->timeTxtStay, f.menu->newEnemyFX->duration_enemy * 0.7f);
    // Shown again, the pack stays: no new one, no turn.
    f.planet->Unselect();
    // The stored pack still has open missions, so selecting the planet again keeps it and the
    // count stays at 1.
    f.planet->Select();
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, 1);
    EXPECT_FALSE(f.planet->NewMissionsRotationActive());
}

TEST(PlanetScene, AnUnreadableRecordMakesTheWholePackAnew) {
    MapFixture f;
    // Made directly and not through Select, so a turn seen later comes from the repair and not
    // from this pack.
    f.planet->CreateNewMissionsPack();
    ASSERT_EQ(PlayerPrefsController::planetMissionsPacksCount, 1);
    engine::PlayerPrefs::SetString("m_7939_0_1", "not a record");
    f.planet->Select();
    // Only slot 1 was spoiled and slot 0 could still be read, yet the pack is not patched: a whole
    // new one is made and counted.
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, 2);
    EXPECT_TRUE(f.planet->NewMissionsRotationActive());
    // Reads slot 1 through a fresh record, which shows that the spoiled entry was overwritten in
    // the store.
    game::MissionDescription read(PlanetType::EARTH, &f.Pointer(1));
    EXPECT_TRUE(read.LoadSavedData());
}

TEST(PlanetScene, PointersPopInAfterAQuarterSecondAndATenthEachSkippingEmptySlots) {
    MapFixture f;
    PlayerPrefsController::planetMissionsPacksCount = 1;  // three missions
    f.planet->CreateNewMissionsPack();
    // Empties the middle slot, leaving missions in 0 and 2.
    f.Pointer(1).SetState(MissionPointerState::WITHOUT_MISSION, false, false);
    EXPECT_EQ(f.planet->ShowPointers(true), 2);
    // The delay is 0.25 plus 0.1 for each pointer already shown, not for each slot: pointer 2 is
    // the second to appear and gets 0.35, where counting slots would give 0.45.
    EXPECT_FLOAT_EQ(f.Pointer(0).currDelay, 0.25f);
    EXPECT_FLOAT_EQ(f.Pointer(2).currDelay, 0.35f);
    EXPECT_EQ(f.Pointer(1).flowChecker.currState, FS::OFF);
    // Not grown before its delay; at rest size once its show has run.
    f.scene.StepSeconds(0.3f);
    // At 0.3 seconds pointer 0 has passed its delay of 0.25, but pointer 2 is still short of its
    // 0.35 and keeps a scale of zero.
    EXPECT_EQ(f.Pointer(2).GetTransform().localScale.x, 0.0f);
    f.scene.StepSeconds(0.5f);
    EXPECT_EQ(f.Pointer(2).flowChecker.currState, FS::ON);
    EXPECT_NEAR(f.Pointer(2).GetTransform().localScale.x, game::MissionPointer::Scale_Std.x, 1e-4f);
    EXPECT_EQ(f.Pointer(0).sr_enemyRender->sprite, f.Pointer(0).missionDescription.enemy->enemySprite);
}

TEST(PlanetScene, ABossPointerIsLargerAndMarkedAndTheBannerTakesItsBossForm) {
    MapFixture f(PlanetType::MOON);
    f.planet->unlocked = true;
    // Five packs made before make this the sixth, a boss pack with its one mission in slot 0.
    PlayerPrefsController::planetMissionsPacksCount = 5;  // a boss pack
    f.planet->CreateNewMissionsPack();
    f.planet->ShowPointers(false);
    game::MissionPointer& boss = f.Pointer(0);
    EXPECT_FLOAT_EQ(boss.scaleMultiplier_curr, game::MissionPointer::BOSS_SCALE_MULTIPLIER);
    // A pointer grows from zero, so the difference it has to cover is its whole final size, 1.35
    // times the standard one for a boss.
    EXPECT_NEAR(boss.scaleDiff.x, game::MissionPointer::Scale_Std.x * 1.35f, 1e-5f);
    EXPECT_TRUE(boss.go_bossMark->ActiveSelf());
    EXPECT_EQ(f.map->mPointer_boss.Get(), &boss);
    // Only the pointer that owns the boss effect takes it away.
    f.map->ToggleBossPE(&f.Pointer(3), false);
    // Pointer 3 does not own the effect, so its request to switch it off is ignored.
    EXPECT_EQ(f.map->mPointer_boss.Get(), &boss);
    // The turn to a pack of bosses hides the old pointers (the boss's effect with it) and plays
    // the banner's boss form.
    f.planet->RotateToNewMissionsPack(0.0f);
    f.scene.StepSeconds(1.0f);
    EXPECT_EQ(f.map->mPointer_boss.Get(), nullptr);
    EXPECT_FLOAT_EQ(f.menu->newEnemyFX->timeTxtStay, f.menu->newEnemyFX->duration_boss * 0.7f);
}

TEST(PlanetScene, UnlockNeedsALockedSelectedPlanetAndEnoughMedals) {
    struct Case {
        bool selected;
        int medals;
        bool unlocks;
        const char* why;
    };
    // The cost is 200, so 199 and 200 test both sides of the limit. The first case has medals to
    // spare and fails on the selection alone.
    const Case cases[] = {
        {false, 500, false, "not the planet in front"},
        {true, 199, false, "a medal short"},
        {true, 200, true, "just enough; nothing is spent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MapFixture f(PlanetType::MOON);
        ASSERT_FALSE(f.planet->unlocked);
        ASSERT_EQ(f.planet->costPlanetPointsToUnlock, 200);
        // Written straight to the field and not through Select, so a pack counted below can only
        // come from the unlock.
        f.planet->selected = c.selected;
        PlayerPrefsController::planetPoints = c.medals;
        EXPECT_EQ(f.planet->OnUnlockPressed(), c.unlocks);
        EXPECT_EQ(f.planet->unlocked, c.unlocks);
        EXPECT_EQ(PlayerPrefsController::GetPlanetUnlockedByType(PlanetType::MOON), c.unlocks);
        // A successful unlock also makes the planet's first pack at once, while a refused one
        // leaves the count at 0.
        EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, c.unlocks ? 1 : 0);
        EXPECT_EQ(PlayerPrefsController::planetPoints, c.medals);
        if (c.unlocks) {
            EXPECT_FALSE(f.planet->OnUnlockPressed());  // already unlocked
        }
    }
}

TEST(PlanetScene, PointerColoursFollowTheHardnessUnlessCoreBoosted) {
    MapFixture f;
    f.planet->CreateNewMissionsPack();
    game::MissionPointer& p = f.Pointer(0);
    p.missionDescription.currentRelativeHardness(1.0f);
    PlayerPrefsController::level = 3;
    p.SetColor();
    // The expected colour uses the hardness read back from the record and not the 1.0 passed in,
    // so the pointer is compared with the value it works from itself.
    const engine::Color hard = f.map->missionPointerGradientMask.Evaluate(p.missionDescription.currentRelativeHardness());
    EXPECT_EQ(p.maskSprite->color.r, hard.r);
    EXPECT_EQ(p.maskSprite->color.b, hard.b);
    p.missionDescription.isCoreBoosted = true;
    p.SetColor();
    // The boosted colour is fixed and takes nothing from the gradient: red 131 of 255, no green
    // and full blue.
    EXPECT_NEAR(p.maskSprite->color.r, 131.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p.maskSprite->color.g, 0.0f);
    EXPECT_EQ(p.maskSprite->color.b, 1.0f);
}

TEST(PlanetScene, AUsedUpPackIsReplacedUnlessTheSequenceBoxWaits) {
    MapFixture f;
    f.planet->CreateNewMissionsPack();
    // While a mission is still open the call reports false and leaves the pack alone.
    EXPECT_FALSE(f.planet->CheckAndFixMissionPointers(true));  // missions open
    for (int i = 0; i < 5; ++i)
        if (f.Pointer(i).state == MissionPointerState::HAS_MISSION)
            f.Pointer(i).SetState(MissionPointerState::MISSION_COMPLETE, false, false);
    // True means that the pack was replaced: with each mission complete and the other slots empty,
    // nothing was left to play. The count goes from 1 to 2 and the globe turns to the new pack.
    EXPECT_TRUE(f.planet->CheckAndFixMissionPointers(true));
    EXPECT_EQ(PlayerPrefsController::planetMissionsPacksCount, 2);
    EXPECT_TRUE(f.planet->NewMissionsRotationActive());
}

TEST(PlanetScene, PointersAreEqualBySlotAndPlanet) {
    MapFixture f;
    EXPECT_TRUE(f.Pointer(2).Equals(&f.Pointer(2)));
    EXPECT_FALSE(f.Pointer(2).Equals(&f.Pointer(3)));
    // A null pointer is a permitted argument and compares as unequal.
    EXPECT_FALSE(f.Pointer(2).Equals(nullptr));
}

}  // namespace
