// The guarantee banner's looping effects: the star and the count start with the show, the
// particles and the caption's bob once the banner is in, and disabling the banner stops all of
// them; a new show starts them from rest.
#include "game/lootboxes/LootGuarantee.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/lootboxes/LootBoxFixture.h"

namespace {

using FS = game::FlowChecker::FlowState;

TEST(LootGuarantee, TheBannersEffectsStartAsItShowsAndStopWhenItIsDisabled) {
    LootBoxGame game;
    game::PlayerPrefsController::cores = 0;
    ASSERT_TRUE(game.OpenShop(LootBoxGame::Advanced()));
    game::LootGuarantee& banner = *LootBoxGame::LootMenu().lootGuarantee;
    ASSERT_TRUE(game.StepUntilOn(banner.flowChecker));
    ASSERT_TRUE(banner.rt_guaranteeTxt && banner.rt_star && banner.rt_boxQuantLeft && banner.pe_box);
    banner.HideDown();
    game.scene.StepSeconds(0.3f);
    ASSERT_EQ(banner.flowChecker.currState, FS::OFF);
    const engine::Vector2 rest = banner.posStd_guaranteeTxt;
    // Left off their rest, as a hide in mid-effect would.
    banner.rt_guaranteeTxt->anchoredPosition.y += 3.0f;
    banner.rt_star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    banner.rt_boxQuantLeft->GetTransform().localScale = {1.1f, 1.1f, 1.0f};

    banner.ShowUp();
    EXPECT_FLOAT_EQ(banner.rt_guaranteeTxt->anchoredPosition.y, rest.y);
    EXPECT_NEAR(banner.rt_star->GetTransform().LocalEulerAngles().z, 0.0f, 0.5f);
    EXPECT_TRUE(banner.tween_star_rot_fx.IsActive());
    EXPECT_TRUE(banner.tween_quantLeftScale_fx.IsActive());
    EXPECT_FALSE(banner.tween_guaranteeTxt_posY_fx.IsActive());
    EXPECT_FALSE(banner.pe_box->IsPlaying());

    game.scene.StepSeconds(0.4f);  // halfway through the count's 0.8 s pulse; the banner is in
    EXPECT_NEAR(banner.rt_boxQuantLeft->GetTransform().localScale.x, 1.07f, 0.01f);
    ASSERT_EQ(banner.flowChecker.currState, FS::ON);
    EXPECT_TRUE(banner.pe_box->IsPlaying());
    EXPECT_TRUE(banner.tween_guaranteeTxt_posY_fx.IsActive());
    game.scene.StepSeconds(0.85f);  // a quarter of the star's 5 s turn: InOutQuad gives 1/8
    EXPECT_NEAR(banner.rt_star->GetTransform().LocalEulerAngles().z, 45.0f, 1.5f);
    EXPECT_FLOAT_EQ(banner.rt_guaranteeTxt->anchoredPosition.y, rest.y) << "the bob's first cycle is 1.5 s off";
    // 1.5 s after the banner was in, plus a third of the 0.65 s bob: the apply curve's peak.
    game.scene.StepSeconds(0.6f + 0.217f);
    EXPECT_NEAR(banner.rt_guaranteeTxt->anchoredPosition.y, rest.y + 4.0f, 0.15f);
    EXPECT_FLOAT_EQ(banner.rt_guaranteeTxt->anchoredPosition.x, rest.x);

    banner.SetEnabled_banner(false);
    EXPECT_FALSE(banner.go_banner->ActiveSelf());
    EXPECT_FALSE(banner.tween_guaranteeTxt_posY_fx.IsActive());
    EXPECT_FALSE(banner.tween_star_rot_fx.IsActive());
    EXPECT_FALSE(banner.tween_quantLeftScale_fx.IsActive());
    EXPECT_FALSE(banner.pe_box->IsPlaying());
}

}  // namespace
