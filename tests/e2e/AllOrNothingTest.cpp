// Every operation that spends or grants is one save: the game is killed at each write of the
// store that the operation makes, in turn, and the next start finds what the player owns either
// as it was before the operation or with the whole of it. Measured before: a box bought for
// cores kept the cores and the box, or the box and its item doubled, or gave the item unpaid;
// an upgrade kept its level unpaid; a merge destroyed two items and raised none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"
#include "game/enemies/EnemyController.h"
#include "game/inventory/FlaskBtn.h"
#include "game/inventory/MergeItemSlot.h"
#include "game/lootboxes/LootBoxSM_NOKO.h"
#include "game/lootboxes/LootBoxSM_buyTutorial.h"
#include "game/planets/PlanetLock.h"
#include "game/ui/MG_Win_EarningsView.h"
#include "game/ui/MenuGamover_Win_New.h"
#include "game/ui/NewMainMenu.h"
#include "game/ui/TutorialController.h"
#include "game/battle/GSt_prepare.h"
#include "support/KilledAtEveryWrite.h"
#include "support/PlanetMapFixture.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using engine::PlayerPrefs;
using P = game::PlayerPrefsController;
using Arm = std::function<void()>;

constexpr int kSetUpFailed = 3;

// The store the child works on, made durable before the operation so that its first write is
// the operation's own.
void Ready(const Arm& arm) {
    if (!PlayerPrefs::Save()) _exit(kSetUpFailed);
    arm();
}

void Require(bool ok) {
    if (!ok) _exit(kSetUpFailed);
}

}  // namespace

TEST(AllOrNothing, ABoxBoughtForCoresIsPaidAndOpenedInOneSave) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        LootBoxGame game(false);
        P::AddCores(500 - P::cores);
        Require(game.OpenShop(LootBoxGame::Simple()));
        Ready(arm);
        LootBoxGame::Simple().OnClick_buyOne();
        game.scene.StepFrames(240);
    });
}

TEST(AllOrNothing, TenBlueBoxesHeldOneOpenedGivesUpTheBoxWithItsLoot) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        P::SetLootBoxesOfTypeQuantity(game::LootBoxType::ADVANCED, 10, true);
        LootBoxGame game(false);
        LootBoxGame::LootMenu().ShowUp();
        game::LootBoxSM_NOKO* open = game::LootBoxSM_NOKO::inst.Get();
        Require(open && game.StepUntil([open] { return open->flowChecker.currState == game::FlowChecker::FlowState::ON &&
                                                         LootBoxGame::LootMenu().CanClick(); }) >= 0.0);
        Ready(arm);
        open->OnClick_open();
        game.scene.StepFrames(240);
    });
}

TEST(AllOrNothing, AnUpgradeTakesItsCoinsAndCardsWithTheLevel) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        InventoryGame game(false);
        game::EquipItem* hammer = InventoryGame::Owned(InventoryGame::kHammer);
        Require(hammer != nullptr);
        P::AddGolda(5000 - P::golda);
        InventoryGame::Cards().AddUpCards(hammer->equipType, 20);
        Require(game.OpenInventory() && game.OpenScreen(hammer));
        Ready(arm);
        InventoryGame::Screen().OnBtnUpgradeStd();
        game.scene.StepFrames(120);
    });
}

TEST(AllOrNothing, AMergeGivesUpTwoItemsOnlyWithTheKeptOnesRarity) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        InventoryGame game(false);
        constexpr int kAxe = 103;
        game::EquipItem* first = InventoryGame::Give(kAxe);
        InventoryGame::Give(kAxe);
        InventoryGame::Give(kAxe);
        Require(game.OpenInventory());
        game::FlaskBtn::inst->OnClick();
        Require(game.StepUntilOn(InventoryGame::Merge().flowChecker));
        game::MergeSystem& merge = InventoryGame::Merge();
        merge.TryToAddItem(first);
        game.scene.StepFrames(2);
        Ready(arm);
        merge.OnMergeClicked();
        Require(game.StepUntil([&merge] { return !merge.mergeInProgress; }) >= 0.0);
        game.scene.StepFrames(60);
    });
}

TEST(AllOrNothing, TheLessonsBoxIsPaidWithTheShieldItGives) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        LootBoxGame game(false);
        P::AddGolda(100 - P::golda);
        P::tutorialLootBoxStage = 0;
        game::TutorialController::inst->lootboxTutorialActive = true;
        game::LootBoxSM_buyTutorial& lesson = *game::LootBoxSM_buyTutorial::inst;
        lesson.PrepareForTutorial();
        Require(game.OpenShop(lesson));
        Ready(arm);
        lesson.OnButtonReleased();
        game.scene.StepFrames(120);
    });
}

TEST(AllOrNothing, APlanetUnlockedPaysItsBoxesOnceInTheSameSave) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        PlanetMapFixture f(6, [] { P::AddPlanetPoints(1000); }, false);
        Require(f.Ready());
        f.map->TogglePlanet(f.map->planets[1].Get());
        f.Seconds(1.0f);
        Require(f.menu->CanClick() && !f.Planet().unlocked);
        Ready(arm);
        f.menu->OnPlanetUnlockClicked();
        f.Seconds(1.0f);
    });
}

TEST(AllOrNothing, UnlockRewardsNeverPaidArePaidWithTheirMarks) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        // Two planets opened in an earlier run whose boxes never came.
        PlayerPrefs::SetInt("m_7943_1", 1);
        PlayerPrefs::SetInt("m_7943_2", 1);
        PlanetMapFixture f(6, nullptr, false);
        Require(!P::CheckPlanetUnlockRewardReceived(game::PlanetType::MOON));  // paid 3 s after the map opens
        Ready(arm);
        f.Seconds(5.0f);
    });
}

TEST(AllOrNothing, TheWinScreensExtrasLandTogether) {
    killing::ExpectWholeOrUndone([](const std::string& store, const Arm& arm) {
        Require(PlayerPrefs::Open(store));
        GameSceneFixture game(5, false, "", false);
        auto& setup = game::MyFirebaseRemoteConfig::win_reward_setup_v2;
        setup.chance_cores = setup.chance_cards = setup.chance_green_lootbox = 100;
        game::EnemyController::inst->PrepareDefault();
        game::NewMainMenu::inst->HideDown();
        game::GSt_prepare::inst->OnPlayButtonPressed();
        Require(game.StepUntilState(game::GameStateType::ACTIVE, 5.0) >= 0.0);
        game::EnemyController::inst->DealDamage(5.0f, false, -1.0f);
        game::MenuGamover_Win_New* win = game::MenuGamover_Win_New::inst.Get();
        Require(game.StepUntil([win] { return win->GetGameObject().ActiveSelf(); }) >= 0.0);
        game.scene.StepFrames(30);
        Ready(arm);
        win->earningsView->PrepareAndShow(100, 0.0f);
        game.scene.StepFrames(30);
    });
}
