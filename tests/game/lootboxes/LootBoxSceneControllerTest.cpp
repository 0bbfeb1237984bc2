// The box scene: the three boxes drop in 0.15 s apart on entering the screen, only the current
// box's landing reaches the screen, the turntable takes the shorter way, and hiding all boxes
// leaves nothing to come back.
#include "game/lootboxes/LootBoxSceneController.h"

#include <gtest/gtest.h>

#include "game/lootboxes/LootBox.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

game::LootBoxSceneController& Scene() {
    return *game::LootBoxSceneController::inst;
}

TEST(LootBoxSceneController, TheBoxesDropInAFifteenthOfASecondApartAndHopOnceLanded) {
    LootBoxGame game;
    LootBoxGame::LootMenu().ShowUp();
    // The drops are timed from the camera's arrival, so its travel time must not count towards
    // them.
    ASSERT_GE(game.StepUntil([] { return Scene().cameraAtLootPos; }), 0.0);
    const double t0 = game.Now();
    // -1 marks a box not seen yet. Only the first frame in which a box is active is recorded, and
    // a box that never appears keeps -1 and fails the check below.
    double appeared[3] = {-1, -1, -1};
    while (game.Now() - t0 < 1.5) {
        for (int i = 0; i < 3; ++i)
            if (appeared[i] < 0 && Scene().lootBoxes[static_cast<size_t>(i)]->GetGameObject().ActiveSelf())
                appeared[i] = game.Now() - t0;
        game.scene.Step(InventoryGame::kFrame);
    }
    // The expected times are 0, 0.15 and 0.30 s. Activity is sampled once a frame, hence the
    // tolerance of one and a half frames at 60 a second, 0.025 s.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(appeared[i], 0.15 * i, 1.5 / 60.0) << i;
    EXPECT_TRUE(Scene().lootBoxes[2]->tweenHop.IsActive());
    EXPECT_EQ(LootBoxGame::LootMenu().boxesInAnimatoin, 0) << "every arrival reached the screen";
}

// Fold brings an angle difference into the half turn on either side of zero by whole turns: -340 +
// 360 = 20, 340 - 360 = -20 and -240 + 360 = 120.
TEST(LootBoxSceneController, TheTurntableTakesTheShorterWay) {
    EXPECT_FLOAT_EQ(game::LootBoxSceneController::Fold(-170.0f - 170.0f), 20.0f);
    EXPECT_FLOAT_EQ(game::LootBoxSceneController::Fold(170.0f - (-170.0f)), -20.0f);
    EXPECT_FLOAT_EQ(game::LootBoxSceneController::Fold(-240.0f), 120.0f);
}

TEST(LootBoxSceneController, AnOpenedBoxReportsAfterItsSquashAndHidingAllLeavesNothing) {
    LootBoxGame game;
    ASSERT_TRUE(game.OpenScreen());
    game::LootBox* box = Scene().currBox.Get();
    ASSERT_NE(box, nullptr);
    // The flag is raised by hand because the box is opened directly, without a purchase. Otherwise
    // that half of the wait below would be met from the start and would show nothing about the
    // box's report.
    LootBoxGame::LootMenu().animation_receiveLoot_active = true;
    const double t0 = game.Now();
    Scene().OpenBox();
    EXPECT_TRUE(box->open);
    ASSERT_GE(game.StepUntil([] { return LootBoxGame::LootMenu().boxesInAnimatoin == 0 &&
                                          !LootBoxGame::LootMenu().animation_receiveLoot_active; }),
              0.0);
    EXPECT_NEAR(game.Now() - t0, game::LootBox::OPEN_REPORT_DELAY, 2.0 / 60.0);

    Scene().HideBox(std::nullopt);
    // A full second gives any tween or delayed call still pending the time to bring a box back
    // before the check.
    game.scene.StepSeconds(1.0f);
    for (const auto& b : Scene().lootBoxes) EXPECT_FALSE(b->GetGameObject().ActiveSelf());
}

}  // namespace
