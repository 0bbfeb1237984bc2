// A fresh save played by the autopilot, which follows each lesson as a person would, tapping
// where the lesson's arrow or hand points: the shield box on level 2, the shop and the planet
// map on level 3, then missions up to level 10.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/run/Autopilot.h"
#include "content/run/HeadlessRun.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/GameStatics.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/TutorialController.h"
#include "support/TestScene.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using game::PlayerPrefsController;

// The loop only watches: the autopilot plays while each frame's lesson flags are latched together
// with the level at that moment, so the checks after the loop can tell both that a lesson ran and
// on which level it started.
TEST(LessonRoad, TheAutopilotFollowsTheLessonsFromAFreshSaveToLevelTen) {
    game::ResetGameStatics();
    engine::Random::ResetStatics();
    engine::PlayerPrefs::OpenInMemory();
    TestScene scene;
    content::HeadlessRun run;
    engine::Input::Install(scene.world);
    content::BuildGameScene(scene.world);
    content::Autopilot::Attach(scene.world);

    // The flags go from false to true once and stay there. A level stays 0 until its flag is set,
    // so a lesson that never ran fails its level check as well as its flag check.
    struct Seen {
        bool shieldBox = false, shieldWorn = false, shop = false, map = false;
        int shieldBoxLevel = 0, shopLevel = 0, mapLevel = 0;
        double longestLesson = 0.0;
    } seen;
    // Start of the current unbroken stretch of menu lesson; a negative value means that none is
    // running.
    double lessonSince = -1.0;
    // The time limit makes a stuck road end and fail on its level instead of looping forever.
    while (PlayerPrefsController::level < 10 && engine::Time::UnscaledTime() < 900.0) {
        run.StepFrame(scene.world);
        const game::TutorialController& t = *game::TutorialController::inst;
        if (t.lootboxTutorialActive && !seen.shieldBox) {
            seen.shieldBox = true;
            seen.shieldBoxLevel = PlayerPrefsController::level;
        }
        // The item is tested first because the lesson may not have one yet. Once the shield has
        // been found in a slot the search stops, so swapping it out later does not undo the
        // result.
        if (seen.shieldBox && !seen.shieldWorn && t.shieldItem)
            seen.shieldWorn = game::EquipSlotsController::inst->FindFirstSlotWithItem(t.shieldItem.Get(), true);
        if (t.iapTutorialActive && !seen.shop) {
            seen.shop = true;
            seen.shopLevel = PlayerPrefsController::level;
        }
        if (t.planetMissionTutorialActive && !seen.map) {
            seen.map = true;
            seen.mapLevel = PlayerPrefsController::level;
        }
        const double now = engine::Time::UnscaledTime();
        // The first active frame only notes the time, and later ones measure from it: a lesson
        // seen first at 20.0 s and still active at 27.5 s gives 7.5 s. Two lessons with no
        // inactive frame between them count as one stretch.
        if (!t.InMenuTutorialActive) {
            lessonSince = -1.0;
        } else if (lessonSince < 0.0) {
            lessonSince = now;
        } else if (now - lessonSince > seen.longestLesson) {
            seen.longestLesson = now - lessonSince;
        }
    }
    EXPECT_GE(PlayerPrefsController::level, 10) << "at " << engine::Time::UnscaledTime() << " s";
    EXPECT_TRUE(seen.shieldBox);
    EXPECT_EQ(seen.shieldBoxLevel, 2);
    EXPECT_TRUE(seen.shop);
    EXPECT_EQ(seen.shopLevel, 3);
    EXPECT_TRUE(PlayerPrefsController::tutorialIAP_Complete);
    EXPECT_TRUE(seen.map);
    EXPECT_EQ(seen.mapLevel, 3);
    // At least 1, not exactly 1, because a later box lesson moves the stage on to 2.
    EXPECT_GE(PlayerPrefsController::tutorialLootBoxStage, 1);
    EXPECT_TRUE(PlayerPrefsController::tutorialWorldMapComplete);
    EXPECT_TRUE(seen.shieldWorn) << "the lesson's shield was put on";
    // Each lesson was followed through, none held the menu for long.
    EXPECT_LT(seen.longestLesson, 15.0);
}

// The later lessons, each started on a save that has come that far, followed by the autopilot
// to the point where the lesson saves itself.
TEST(LessonRoad, TheAutopilotFollowsEachLaterLessonToItsEnd) {
    using P = PlayerPrefsController;
    // One lesson as a row of callbacks: `start` tells whether the lesson began, `running` is
    // polled before each frame, and `saved` reads the progress it must leave behind.
    struct Case {
        const char* why;
        int level;
        std::function<void()> arrange;  // once the scene has started
        std::function<bool()> start;
        std::function<bool()> running;
        std::function<bool()> saved;
    };
    const Case cases[] = {
        {"the gun box", 3, [] { P::cores = 50; P::tutorialLootBoxStage = 1; },
         [] { return game::TutorialController::inst->CheckStartLootBoxTutorial(1); },
         [] { return bool(game::TutorialController::inst->lootboxTutorialActive); },
         [] { return P::tutorialLootBoxStage == 2; }},
        {"eleven boxes", 4, [] { P::cores = game::MyFirebaseRemoteConfig::green_box_price_cores * 10; },
         [] { return game::TutorialController::inst->CheckStartLbox11Tutorial(); },
         [] { return bool(game::TutorialController::inst->lbox11TutorialActive); },
         [] { return P::CheckTutorial_LBox11_Complete(); }},
        {"an item upgrade", 6,
         [] {
             InventoryGame::Slots().FindAndUseSlotForItem(InventoryGame::Owned(InventoryGame::kHammer), false);
             InventoryGame::SetCoinsAndCards(1000, game::EquipType::WEAPON_MEELE, 10);
         },
         [] { return game::TutorialController::inst->CheckStartItemUpgradeTurorial(); },
         [] { return bool(game::TutorialController::inst->itemUpgradeTutorialActive); },
         [] { return P::tutorialUpgradeComplete; }},
        {"a merge", 8,
         [] {
             // Three copies of one item, the number that the inventory road merges into a single
             // one of rarity 2.
             for (int i = 0; i < 3; ++i)
                 InventoryGame::Give(103);
         },
         [] { return game::TutorialController::inst->CheckStartMergeTurorial(); },
         [] { return bool(game::TutorialController::inst->mergeTutorialActive); },
         [] { return P::tutorialMergeComplete; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Statics outlive the scene of the previous case, so they are cleared before the next
        // store and scene are set up.
        game::ResetGameStatics();
        engine::Random::ResetStatics();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::SetInt(P::LEVEL_KEY, c.level);
        // These lessons count as done, so that they do not get in the way of the one under test.
        // The gun box case sets the stage back to 1 in its `arrange`.
        engine::PlayerPrefs::SetInt(P::TUTORIAL_LOOTBOX, 2);
        engine::PlayerPrefs::SetInt(P::TUTORIAL_IAP, 1);
        engine::PlayerPrefs::SetInt(P::TUTORIAL_WORLD_MAP, 1);
        TestScene scene;
        content::HeadlessRun run;
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        // The scene starts up with no autopilot attached, so nothing is pressed before the case is
        // arranged.
        for (int i = 0; i < 60; ++i)
            run.StepFrame(scene.world);
        c.arrange();
        // Another lesson already active would blur which one is being followed. A failed ASSERT
        // here leaves the whole test, so the cases after it do not run.
        ASSERT_FALSE(game::TutorialController::inst->InMenuTutorialActive);
        ASSERT_TRUE(c.start());
        content::Autopilot::Attach(scene.world);
        // Counted from the lesson's start, not from zero: one begun at 1.5 s has until 41.5 s.
        const double until = engine::Time::UnscaledTime() + 40.0;
        while (c.running() && engine::Time::UnscaledTime() < until)
            run.StepFrame(scene.world);
        // The loop ends on either condition, and this tells a finished lesson from a timeout. The
        // saved progress is checked apart, since a lesson could stop without recording itself.
        EXPECT_FALSE(c.running()) << "still running after 40 s";
        EXPECT_TRUE(c.saved());
    }
}

}  // namespace
