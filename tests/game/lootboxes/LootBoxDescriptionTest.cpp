// A box type's description: the header slides down from y 210 and only when it has landed does
// the guarantee banner come in; the chances grow in after their delay and the shine then sweeps
// them; hiding runs both back and stops the shine.
#include "game/lootboxes/LootBoxDescription.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/lootboxes/LootGuarantee.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

TEST(LootBoxDescription, TheBannerFollowsTheHeaderInAndTheShineRunsWhileTheChancesShow) {
    LootBoxGame game;
    game::PlayerPrefsController::cores = 0;
    ASSERT_TRUE(game.OpenShop(LootBoxGame::Advanced()));
    game::LootGuarantee& banner = *LootBoxGame::LootMenu().lootGuarantee;
    game::LootBoxDescription& d = *LootBoxGame::Advanced().lootboxDescription;
    ASSERT_TRUE(d.rt_header && d.rt_chances && d.rt_chancesBgRay);
    ASSERT_TRUE(game.StepUntilOn(banner.flowChecker));
    ASSERT_GE(game.StepUntil([&] { return d.tween_bgRay.IsActive(); }), 0.0);
    const float restY = d.rt_header->anchoredPosition.y;
    ASSERT_NE(restY, game::LootBoxDescription::HEADER_HIDDEN_POS_Y);

    d.HideDown();
    EXPECT_EQ(banner.flowChecker.currState, FS::FLOW_TO_OFF);
    game.scene.StepSeconds(0.1f);
    EXPECT_TRUE(d.GetGameObject().ActiveSelf()) << "it runs out over 0.18 s";
    game.scene.StepSeconds(0.1f);
    EXPECT_FALSE(d.GetGameObject().ActiveSelf());
    EXPECT_EQ(d.flowChecker.currState, FS::OFF);
    EXPECT_FALSE(d.tween_bgRay.IsActive());
    EXPECT_NEAR(d.rt_header->anchoredPosition.y, 210.0f, 1e-3f);
    ASSERT_EQ(banner.flowChecker.currState, FS::OFF);

    d.ShowUp();
    EXPECT_FLOAT_EQ(d.rt_chancesBgRay->anchoredPosition.x, -170.0f);
    EXPECT_FLOAT_EQ(d.rt_chances->GetTransform().localScale.x, 0.0f);
    game.scene.StepSeconds(0.135f);  // half the header's 0.27 s, give or take the frames
    const float k = (d.rt_header->anchoredPosition.y - 210.0f) / (restY - 210.0f);
    EXPECT_GT(k, 0.3f) << "on its way from y 210";
    EXPECT_LT(k, 0.8f);
    EXPECT_FLOAT_EQ(d.rt_chances->GetTransform().localScale.x, 0.0f) << "the chances wait 0.24 s";
    game.scene.StepSeconds(0.1f);
    EXPECT_EQ(banner.flowChecker.currState, FS::OFF) << "no banner before the header has landed";
    game.scene.StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(d.rt_header->anchoredPosition.y, restY);
    EXPECT_EQ(banner.flowChecker.currState, FS::FLOW_TO_ON);
    EXPECT_FALSE(d.tween_bgRay.IsActive());

    ASSERT_GE(game.StepUntil([&] { return d.tween_bgRay.IsActive(); }), 0.0);
    EXPECT_FLOAT_EQ(d.rt_chances->GetTransform().localScale.x, 1.0f);
    game.scene.StepSeconds(0.275f);  // half the shine's linear 0.55 s sweep
    EXPECT_NEAR(d.rt_chancesBgRay->anchoredPosition.x, 0.0f, 25.0f);  // about 10 units a frame
}

}  // namespace
