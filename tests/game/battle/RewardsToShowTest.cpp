#include "game/battle/RewardsToShow.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/TweenController.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/EarnedBlueprintsEffect.h"
#include "game/ui/FlyingLootboxes3DController.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::PlayerPrefs;
using game::EarnedBlueprintsEffect;
using game::FlyingLootboxes3DController;
using game::PlayerPrefsController;
using game::RewardsToShow;

namespace {

class RewardsToShowFixture : public ::testing::Test {
protected:
    RewardsToShowFixture() {
        scene.Add<game::TweenController>("tweens").Init();
        RewardsToShow::Init();
        scene.Step();
    }

    size_t Cards() const { return EarnedBlueprintsEffect::requests.size(); }
    size_t Boxes() const { return FlyingLootboxes3DController::requests.size(); }

    TestScene scene;
};

}  // namespace

TEST_F(RewardsToShowFixture, CardsFlyFirstAndBoxesFollowAfterTheGap) {
    RewardsToShow::SetUpCardsToShow(1, 0, 2, 0);
    RewardsToShow::SetLootBoxesToShow(0, 1, 0);
    RewardsToShow::CheckRewardsToShow(0.0f);
    EXPECT_FALSE(RewardsToShow::hasUpCardsToShow);
    EXPECT_FALSE(RewardsToShow::hasLootBoxesToShow);
    scene.Step();  // the minimum delay of 1/120 s
    ASSERT_EQ(Cards(), 1u);
    const auto& cards = EarnedBlueprintsEffect::requests[0];
    EXPECT_EQ(cards.melee, 1);
    EXPECT_EQ(cards.shield, 2);
    EXPECT_TRUE(cards.standardTarget);
    scene.StepSeconds(0.75f);
    EXPECT_EQ(Boxes(), 0u);
    scene.StepSeconds(0.1f);
    ASSERT_EQ(Boxes(), 1u);
    const auto& boxes = FlyingLootboxes3DController::requests[0].boxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], std::make_pair(game::LootBoxType::ADVANCED, 1));
    // Memory was current, so the saved copies were cleared rather than read.
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsController::IN_MENU_UPCARDS_REWARD_TO_SHOW, "?"), "");
    EXPECT_EQ(PlayerPrefs::GetString(PlayerPrefsController::IN_MENU_LBOXES_REWARD_TO_SHOW, "?"), "");
}

TEST_F(RewardsToShowFixture, BoxesAloneFlyWithoutTheGapAndAfterTheStartDelay) {
    RewardsToShow::SetLootBoxesToShow(2, 0, 1);
    RewardsToShow::CheckRewardsToShow(0.8f);
    scene.StepSeconds(0.75f);
    EXPECT_EQ(Boxes(), 0u);
    scene.StepSeconds(0.1f);
    EXPECT_EQ(Boxes(), 1u);
    EXPECT_EQ(Cards(), 0u);
}

TEST_F(RewardsToShowFixture, ALaterWinReplacesTheAmounts) {
    RewardsToShow::SetUpCardsToShow(1, 1, 1, 1);
    RewardsToShow::SetUpCardsToShow(0, 3, 0, 0);
    EXPECT_EQ(PlayerPrefsController::UpCardsRewardToShow_Get(), std::make_tuple(0, 3, 0, 0));
    RewardsToShow::CheckRewardsToShow(0.0f);
    scene.Step();
    ASSERT_EQ(Cards(), 1u);
    EXPECT_EQ(EarnedBlueprintsEffect::requests[0].melee, 0);
    EXPECT_EQ(EarnedBlueprintsEffect::requests[0].gun, 3);
}

TEST_F(RewardsToShowFixture, NothingPendingOrZeroSavedAmountsPlayNothing) {
    RewardsToShow::CheckRewardsToShow(0.0f);
    PlayerPrefsController::UpCardsRewardToShow_Set(0, 0, 0, 0);
    PlayerPrefsController::LootBoxesRewardToShow_Set(0, 0, 0);
    RewardsToShow::CheckRewardsToShow(0.0f);
    EXPECT_FALSE(RewardsToShow::hasUpCardsToShow);
    EXPECT_FALSE(RewardsToShow::hasLootBoxesToShow);
    scene.StepSeconds(1.0f);
    EXPECT_EQ(Cards(), 0u);
    EXPECT_EQ(Boxes(), 0u);
}

TEST_F(RewardsToShowFixture, HugeDamagedAmountsDoNotOverflowTheSum) {
    PlayerPrefs::SetString(PlayerPrefsController::IN_MENU_UPCARDS_REWARD_TO_SHOW,
                           "2147483647.2147483647.-2147483648.-2147483648");
    RewardsToShow::CheckRewardsToShow(0.0f);
    scene.Step();
    EXPECT_EQ(Cards(), 0u) << "the four amounts sum to -2";
}

TEST_F(RewardsToShowFixture, ASecondCheckWithNothingPendingKeepsTheScheduledAmounts) {
    RewardsToShow::SetUpCardsToShow(2, 0, 0, 0);
    RewardsToShow::SetLootBoxesToShow(1, 0, 0);
    RewardsToShow::CheckRewardsToShow(0.5f);
    RewardsToShow::CheckRewardsToShow(0.0f);  // the league screen right after the planets screen
    scene.StepSeconds(1.5f);
    ASSERT_EQ(Cards(), 1u);
    EXPECT_EQ(EarnedBlueprintsEffect::requests[0].melee, 2);
    ASSERT_EQ(Boxes(), 1u);
    EXPECT_EQ(FlyingLootboxes3DController::requests[0].boxes[0],
              std::make_pair(game::LootBoxType::SIMPLE, 1));
}

TEST(RewardsToShow, RewardsWonBeforeARestartFlyOnceOnTheNextStart) {
    TempDir dir;
    const std::string file = dir.File("prefs.db");
    {
        ASSERT_TRUE(PlayerPrefs::Open(file));
        TestScene scene;
        scene.Add<game::TweenController>("tweens").Init();
        RewardsToShow::Init();
        RewardsToShow::SetUpCardsToShow(0, 0, 0, 4);
        RewardsToShow::SetLootBoxesToShow(0, 0, 1);
        PlayerPrefs::Close();
    }
    // A fresh start: memory empty, the store reopened.
    RewardsToShow::upCardsToShow = {};
    RewardsToShow::lootBoxesToShow = {};
    RewardsToShow::hasUpCardsToShow = RewardsToShow::hasLootBoxesToShow = false;
    ASSERT_TRUE(PlayerPrefs::Open(file));
    TestScene scene;
    scene.Add<game::TweenController>("tweens").Init();
    RewardsToShow::Init();
    scene.Step();
    RewardsToShow::CheckRewardsToShow(0.0f);
    RewardsToShow::CheckRewardsToShow(0.0f);  // the store was emptied by the first
    scene.StepSeconds(1.0f);
    ASSERT_EQ(EarnedBlueprintsEffect::requests.size(), 1u);
    EXPECT_EQ(EarnedBlueprintsEffect::requests[0].armour, 4);
    ASSERT_EQ(FlyingLootboxes3DController::requests.size(), 1u);
    EXPECT_EQ(FlyingLootboxes3DController::requests[0].boxes[2], std::make_pair(game::LootBoxType::ULTRA, 1));
}
