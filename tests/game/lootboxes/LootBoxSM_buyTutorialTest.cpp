// The lesson's box panel: a shield at rarity 1 for 100 coins, then a gun at rarity 2 for 50
// cores, which is refused without the cores.
#include "game/lootboxes/LootBoxSM_buyTutorial.h"

#include <gtest/gtest.h>

#include "game/battle/equipment/EquipItem.h"
#include "game/lootboxes/LootBoxDescription.h"
#include "game/ui/TutorialController.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

struct LessonGame : LootBoxGame {
    game::LootBoxSM_buyTutorial& Panel() { return *game::LootBoxSM_buyTutorial::inst; }
    // The stage and the lesson flag are set before PrepareForTutorial, which fits the panel's box
    // type, picture and description to the stage. The panel is opened last, and the result tells
    // whether it came fully on.
    bool OpenAtStage(int stage) {
        game::PlayerPrefsController::tutorialLootBoxStage = stage;
        game::TutorialController::inst->lootboxTutorialActive = true;
        Panel().PrepareForTutorial();
        return OpenShop(Panel());
    }
    // Owned instances of the base at that rarity.
    static int CountOf(const game::EquipItem* base, int rarity) {
        const auto it = Pools().instances_primID_rarLvl.find(base->Item_Unique_ID);
        // A base that is not in the map has no owned instances, so it counts as 0 instead of
        // failing.
        if (it == Pools().instances_primID_rarLvl.end()) return 0;
        int n = 0;
        for (int i = 0; i < it->second.Count(); ++i) n += it->second[i]->currRarityLevel() == rarity ? 1 : 0;
        return n;
    }
};

// The coins match the price exactly. The purchase must take them all, add one item, move the
// lesson on to stage 1 and fill one holder on the screen.
TEST(LootBoxSM_buyTutorial, StageZeroSellsTheShieldForCoins) {
    LessonGame game;
    game::PlayerPrefsController::golda = 100;
    ASSERT_TRUE(game.OpenAtStage(0));
    game::LootBoxSM_buyTutorial& panel = game.Panel();
    EXPECT_EQ(panel.lootBoxType, game::LootBoxType::SIMPLE);
    EXPECT_TRUE(panel.go_varSimple->ActiveSelf());
    EXPECT_FALSE(panel.go_varAdvanced->ActiveSelf());
    EXPECT_EQ(panel.lootboxDescription.Get(), panel.desc_simple.Get());
    EXPECT_TRUE(panel.CanStartSimpleShieldTutorial());
    const int owned = LootBoxGame::OwnedCount();
    const game::EquipItem* shield = game::TutorialController::inst->shieldItem.Get();
    ASSERT_NE(shield, nullptr);
    // Counted before the purchase, since the player may own such shields already. One more item in
    // total and one more rarity 1 shield together prove that the new item is the shield.
    const int shields = LessonGame::CountOf(shield, 1);

    panel.OnButtonReleased();
    EXPECT_EQ(game::PlayerPrefsController::golda, 0);
    EXPECT_EQ(LootBoxGame::OwnedCount(), owned + 1);
    EXPECT_EQ(game::PlayerPrefsController::tutorialLootBoxStage, 1);
    EXPECT_EQ(LootBoxGame::LootMenu().lootHoldersShown, 1);
    EXPECT_EQ(LessonGame::CountOf(shield, 1), shields + 1);
}

// At 50 cores the gun is sold and the stage goes from 1 to 2. At 49 the cores, the items and the
// stage stay as they were and the panel stays on, so the step can be tried again.
TEST(LootBoxSM_buyTutorial, StageOneSellsTheGunForCoresOnlyWithTheCores) {
    struct Case {
        int cores;
        bool bought;
    };
    // The braced list lives until the loop ends, so the reference to a case stays valid throughout
    // its pass.
    for (const Case& c : {Case{50, true}, Case{49, false}}) {
        SCOPED_TRACE(c.cores);
        LessonGame game;
        game::PlayerPrefsController::cores = c.cores;
        ASSERT_TRUE(game.OpenAtStage(1));
        game::LootBoxSM_buyTutorial& panel = game.Panel();
        EXPECT_EQ(panel.lootBoxType, game::LootBoxType::ADVANCED);
        EXPECT_TRUE(panel.go_varAdvanced->ActiveSelf());
        EXPECT_EQ(panel.lootboxDescription.Get(), panel.desc_advanced.Get());
        const int owned = LootBoxGame::OwnedCount();
        const game::EquipItem* gun = game::TutorialController::inst->gunItem.Get();
        ASSERT_NE(gun, nullptr);
        const int guns = LessonGame::CountOf(gun, 2);

        panel.OnButtonReleased();
        EXPECT_EQ(game::PlayerPrefsController::cores, c.bought ? 0 : c.cores);
        EXPECT_EQ(LootBoxGame::OwnedCount(), owned + (c.bought ? 1 : 0));
        EXPECT_EQ(game::PlayerPrefsController::tutorialLootBoxStage, c.bought ? 2 : 1);
        // Read right after the release with no frame in between: a sale begins the hiding at once.
        EXPECT_EQ(panel.flowChecker.currState, c.bought ? FS::FLOW_TO_OFF : FS::ON);
        EXPECT_EQ(LessonGame::CountOf(gun, 2), guns + (c.bought ? 1 : 0));
    }
}

// The coins would cover the shield, so if they are still there afterwards, it was the panel's
// unfinished show that turned the press away.
TEST(LootBoxSM_buyTutorial, APressDuringTheShowDoesNothing) {
    LessonGame game;
    game::PlayerPrefsController::golda = 100;
    game::PlayerPrefsController::tutorialLootBoxStage = 0;
    game.Panel().PrepareForTutorial();
    // The show is started by hand because OpenShop would wait until the panel is on, and then the
    // press would come too late for this test.
    LootBoxGame::LootMenu().ShowUp();
    game.Panel().ShowUp(true);
    // One frame gets the show going without finishing it.
    game.scene.Step(InventoryGame::kFrame);
    game.Panel().OnButtonReleased();
    EXPECT_EQ(game::PlayerPrefsController::golda, 100);
}

}  // namespace
