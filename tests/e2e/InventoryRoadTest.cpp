// The inventory's road through the whole game, by touches at what the screen shows: from the
// menu into the inventory tab, an item picked and upgraded with the coins of a won fight,
// another weapon equipped, three items merged, the panel closed, a fight with what was chosen,
// and a restart of the program over the same save that shows the same inventory.
#include <gtest/gtest.h>

#include "engine/services/Services.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/core/ContentStatics.h"
#include "content/scene/GameScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/ControlButton.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/GSt_prepare.h"
#include "game/battle/GameManager.h"
#include "game/battle/MainCamera.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/inventory/MergeSystem.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/MM_Btn_Inventory.h"
#include "game/ui/MM_Btn_Missions.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "support/PromotionsSeen.h"
#include "support/TempDir.h"
#include "support/TestScene.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;
using S = game::GameStateType;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAxe = 103;

// One run of the program over the save file at `path`.
struct ProgramRun {
    // level > 0: a save that has reached that level before the program starts.
    explicit ProgramRun(const std::string& path, int level = 0) {
        content::ResetContentStatics();
        engine::PlayerPrefs::Open(path);
        if (level > 0) {
            engine::PlayerPrefs::SetInt(game::PlayerPrefsController::LEVEL_KEY, level);
            // Rated already: the rating's popup covers no menu this road taps.
            engine::PlayerPrefs::SetInt(game::PlayerPrefsController::RATE_US_OK, 1);
            MarkPromotionsSeen();
            engine::PlayerPrefs::Save();
        }
        engine::Input::Install(scene.world);
        content::BuildGameScene(scene.world);
        // The menu lessons have roads of their own; this one goes past them.
        game::TutorialController::inst->ignoreTutorials = true;
        scene.Step(kFrame);
    }
    double StepUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
        const double start = engine::Time::TimeSinceStartPrecise();
        while (!done()) {
            if (engine::Time::TimeSinceStartPrecise() - start > maxSeconds) return -1.0;
            scene.Step(kFrame);
        }
        return engine::Time::TimeSinceStartPrecise() - start;
    }
    // A tap at the middle of what the screen shows, then frames for it to land.
    void Tap(const engine::RectTransform* rect) {
        ASSERT_NE(rect, nullptr);
        const engine::Rect r = rect->GetScreenRect();
        engine::Input::InjectTap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        scene.StepFrames(3, kFrame);
    }
    void Tap(const engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        Tap(go->GetComponent<engine::RectTransform>());
    }
    TestScene scene;
};

// What a restart must show again: every owned instance with its rarity, level, spec levels
// and slot.
using Snapshot = std::map<std::pair<int, int>, std::tuple<int, int, std::vector<int>, int>>;
Snapshot Inventory() {
    Snapshot out;
    for (const auto& [id, list] : InventoryGame::Pools().instances_primID_rarLvl)
        for (int i = 0; i <= list.LastID(); ++i) {
            const game::EquipItem* item = list[i];
            std::vector<int> levels;
            for (const game::EquipmentSpec& s : item->upgradeableSpecs)
                levels.push_back(s.currLevel);
            const int slot = item->selectedInSlot ? static_cast<int>(item->selectedInSlot->equipSlotType) : -1;
            out[item->itemID_tuple] = {item->currRarityLevel(), item->currUpgradeLevel(), levels, slot};
        }
    return out;
}

TEST(InventoryRoad, FromTheTabThroughUpgradeEquipAndMergeIntoAFightAndBackAfterARestart) {
    TempDir dir;
    const std::string save = dir.File("prefs.sqlite");
    Snapshot before;
    game::EquipItem::ItemID gunID, keptID;
    {
        ProgramRun run(save, 5);
        game::PlayerPrefsController::golda = 0;
        InventoryGame::Cards().AddUpCards(game::EquipType::WEAPON_MEELE, 2);  // from an earlier box
        std::vector<game::EquipItem*> axes;
        for (int i = 0; i < 3; ++i)
            axes.push_back(InventoryGame::Give(kAxe));
        game::EquipItem* gun = InventoryGame::Give(InventoryGame::kStormGun);
        gunID = gun->itemID_tuple;

        // A won fight, back to the menu with its coins.
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        ASSERT_GT(run.StepUntil([] { return game::GameManager::inst->GetGameState() == S::ACTIVE; }), 0.0);
        game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
        auto* win = game::MenuGamover_Win_New::inst.Get();
        ASSERT_GT(run.StepUntil([&] { return win->btn_tapToClose && win->btn_tapToClose->interactable; }), 0.0);
        win->btn_tapToClose->onClick();
        ASSERT_GT(run.StepUntil([] {
            return game::GameManager::inst->GetGameState() == S::PREPARE &&
                   game::NewMainMenu::inst->flowChecker.currState == FS::ON;
        }), 0.0);
        const int coins = game::PlayerPrefsController::golda;
        ASSERT_GE(coins, 100) << "the fight paid";
        // The interstitial after the win takes the taps until it closes.
        ASSERT_GE(run.StepUntil([] { return !engine::Services::GetLocalAdverts()->Current(); }), 0.0);

        // The inventory tab.
        ASSERT_TRUE(game::MM_Btn_Inventory::inst->isEnabled());
        run.Tap(game::MM_Btn_Inventory::inst->img_bg->GetComponent<engine::RectTransform>());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Menu().flowChecker.currState == FS::ON; }), -0.5);
        EXPECT_EQ(game::MainCamera::inst->positionState, game::MainCamera::PositionState::INVENTORY);

        // Pick the hammer's card and upgrade it.
        game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
        run.scene.StepFrames(40, kFrame);  // the slots have slid in, the list is laid out
        ASSERT_TRUE(hammer->GetGameObject().ActiveSelf());
        run.Tap(hammer->rt.Get());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Screen().flowChecker.currState == FS::ON; }), -0.5);
        ASSERT_EQ(InventoryGame::Screen().shownItem.Get(), hammer);
        run.Tap(InventoryGame::Screen().btnUpgradeBg->GetComponent<engine::RectTransform>());
        EXPECT_EQ(hammer->currUpgradeLevel(), 2);
        EXPECT_EQ(game::PlayerPrefsController::golda, coins - 100);

        // Another weapon into the left hand.
        run.Tap(InventoryGame::Screen().btnClose->GetComponent<engine::RectTransform>());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Screen().flowChecker.currState == FS::OFF; }), -0.5);
        run.scene.StepFrames(30, kFrame);
        run.Tap(gun->rt.Get());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Screen().flowChecker.currState == FS::ON; }), -0.5);
        ASSERT_EQ(InventoryGame::Screen().shownItem.Get(), gun);
        run.Tap(InventoryGame::Screen().go_btnLeft_equip.Get());
        EXPECT_EQ(InventoryGame::Slots().slotHandL->selectedItem.Get(), gun);
        run.Tap(InventoryGame::Screen().btnClose->GetComponent<engine::RectTransform>());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Screen().flowChecker.currState == FS::OFF; }), -0.5);
        run.scene.StepFrames(30, kFrame);

        // Three axes merged.
        run.Tap(game::FlaskBtn::inst->img_whiteBG->GetComponent<engine::RectTransform>());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Merge().flowChecker.currState == FS::ON; }), -0.5);
        run.scene.StepFrames(30, kFrame);
        run.Tap(axes[0]->rt.Get());
        game::MergeSystem& merge = InventoryGame::Merge();
        ASSERT_TRUE(merge.go_btnMerge->ActiveSelf());
        game::EquipItem* kept = merge.mSlot_resulting->itemToMerge.Get();
        keptID = kept->itemID_tuple;
        run.Tap(merge.go_btnMerge.Get());
        ASSERT_TRUE(merge.mergeInProgress);
        ASSERT_GT(run.StepUntil([&] { return !merge.mergeInProgress; }), 0.0);
        EXPECT_EQ(kept->currRarityLevel(), 2);
        EXPECT_EQ(InventoryGame::Pools().instances_primID_rarLvl.at(kAxe).Count(), 1);
        run.Tap(merge.btnVar_close.Get() && merge.btnVar_close->ActiveSelf() ? merge.btnVar_close.Get()
                                                                             : merge.go_btnMergeOk.Get());

        // Close the inventory by leaving its tab, and fight with what was chosen.
        run.Tap(game::MM_Btn_Missions::inst->img_bg->GetComponent<engine::RectTransform>());
        ASSERT_GT(run.StepUntil([] { return InventoryGame::Menu().flowChecker.currState == FS::OFF; }), -0.5);
        EXPECT_EQ(game::MainCamera::inst->positionState, game::MainCamera::PositionState::PREPARE);
        before = Inventory();
        ASSERT_GT(run.StepUntil([] { return game::ButtonPlay::inst->flowChecker.currState == FS::ON; }), -0.5);
        game::EnemyController::inst->PrepareDefault();  // as a mission would
        engine::Input::InjectTap({content::kPlayButtonX, content::kPlayButtonY});
        ASSERT_GT(run.StepUntil([] { return game::GameManager::inst->GetGameState() == S::ACTIVE; }), 0.0);
        game::ControlButtonsController& panel = *game::ControlButtonsController::inst;
        EXPECT_TRUE(panel.buttonAttackLeft->parentObject->ActiveSelf());
        EXPECT_EQ(panel.buttonAttackLeft->displayType, 1) << "the gun in the left hand";
    }
    {
        ProgramRun restart(save);
        EXPECT_EQ(Inventory(), before);
        EXPECT_EQ(InventoryGame::Owned(keptID.first, keptID.second)->currRarityLevel(), 2);
        EXPECT_EQ(InventoryGame::Slots().slotHandL->selectedItem->itemID_tuple, gunID);
        EXPECT_EQ(InventoryGame::Owned(InventoryGame::kHammer)->currUpgradeLevel(), 2);
    }
}

}  // namespace
