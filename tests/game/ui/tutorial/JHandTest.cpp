/*
 * Drives the tutorial hand and the round highlight hole through a real game scene, one fixture per
 * test, and checks what the player would see after a given time. The hand's tests cover its
 * growing and shrinking, its loan to another parent, and the rhythm of its tap and drag demos
 * while the game clock is frozen. The hole's tests cover hiding during the start delay and showing
 * during the fade-out. Both objects are reached through their static instances, so a fixture must
 * exist before the helpers are called.
 */
#include "game/ui/tutorial/JHand.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/battle/ControlButtonsController.h"
#include "game/battle/MainCamera.h"
#include "game/core/TimeScaleHandler.h"
#include "game/ui/tutorial/RoundHoleInst.h"
#include "support/GameSceneFixture.h"

namespace {

using engine::Vector3;
using game::JHand;

JHand& Hand() {
    return *JHand::inst;
}
// Reads the child that carries the hand's model. The hand's own transform has a separate scale,
// which the reparenting test looks at.
Vector3 MeshScale() {
    return Hand().handTransform->localScale;
}

TEST(JHand, ScaleToInTheSameFrameAsShowGrowsToThatScale) {
    GameSceneFixture game;
    Hand().Show(0.0f);
    // Show has already begun growing towards the default size, whose x is 21. ScaleTo must replace
    // that target without a frame in between, so x ends at 30.
    Hand().ScaleTo({30.0f, 30.0f, 30.0f});
    game.scene.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(MeshScale().x, 30.0f);
    EXPECT_FLOAT_EQ(MeshScale().y, 30.0f);
    EXPECT_FLOAT_EQ(MeshScale().z, 30.0f);
}

TEST(JHand, GrowsToItsMaxScaleAndHideDisablesIt) {
    GameSceneFixture game;
    EXPECT_FALSE(Hand().GetGameObject().ActiveSelf());
    Hand().Show(0.0f);
    game.scene.StepSeconds(0.5f);
    // The full size isn't uniform: x stops at 21 while z reaches 30.
    EXPECT_FLOAT_EQ(MeshScale().x, 21.0f);
    EXPECT_FLOAT_EQ(MeshScale().z, 30.0f);
    Hand().Hide();
    game.scene.StepSeconds(0.5f);
    // Hiding shrinks the hand to nothing first and switches the object off afterwards, so it stays
    // active for part of this half second.
    EXPECT_FLOAT_EQ(MeshScale().x, 0.0f);
    EXPECT_FALSE(Hand().GetGameObject().ActiveSelf());
}

TEST(JHand, IsBackUnderItsOwnParentAfterADisable) {
    GameSceneFixture game;
    engine::Transform* parent = Hand().GetTransform().Parent();
    const Vector3 scale = Hand().GetTransform().localScale;
    engine::GameObject& target = game.scene.Object("MissionPointer");
    // A parent scaled by 3 exposes a careless return: if the hand kept its world scale when
    // changing parents, its local scale would come back altered.
    target.GetTransform().localScale = {3.0f, 3.0f, 3.0f};
    Hand().ShowTapGlobalLayerUI(&target.GetTransform(), {10.0f, 20.0f, 0.0f}, false, 0.0f);
    EXPECT_EQ(Hand().GetTransform().Parent(), &target.GetTransform());
    EXPECT_EQ(Hand().handTransform->GetGameObject().layer, JHand::kLayerUI);
    Hand().HideTapTutorial();
    game.scene.StepSeconds(0.5f);
    EXPECT_EQ(Hand().GetTransform().Parent(), parent);
    EXPECT_FLOAT_EQ(Hand().GetTransform().localScale.x, scale.x);
}

// Each tap sends the hand's animator into its tap clip (entered by the second parameter).
TEST(JHand, TapsOnTheUnscaledClockEvenWhileFrozen) {
    GameSceneFixture game;
    // From here scaled time stands still, so anything the hand does must run on the unscaled
    // clock.
    game::TimeScaleHandler::SetTimeScale(0.0f);
    Hand().ShowTapOnDodge();
    engine::Animator& animator = *Hand().animator;
    std::vector<double> taps;
    const double start = engine::Time::RealtimeSinceStartupPrecise();
    bool wasTapping = false;
    while (engine::Time::RealtimeSinceStartupPrecise() - start < 2.5) {
        game.scene.Step(GameSceneFixture::kFrame);
        // A tap is recorded on the frame where the transition into the clip begins. The transition
        // can last several frames, and wasTapping keeps those from counting as further taps.
        const bool tapping = animator.IsInTransition(0) && animator.GetNextAnimatorStateInfo(0).IsName("Tap");
        if (tapping && !wasTapping) taps.push_back(engine::Time::RealtimeSinceStartupPrecise() - start);
        wasTapping = tapping;
    }
    // This must be an ASSERT, as the lines below index the vector. The first three taps are due
    // near 0.45, 0.75 and 1.45 s: a short gap, then a long one.
    ASSERT_GE(taps.size(), 4u);
    EXPECT_NEAR(taps[0], 0.45, 0.04);
    EXPECT_NEAR(taps[1] - taps[0], 0.3, 0.04);
    EXPECT_NEAR(taps[2] - taps[1], 0.7, 0.04);
    EXPECT_FLOAT_EQ(MeshScale().x, 21.0f);  // it grew while frozen
}

TEST(JHand, DragDemoMovesTheHandAndTurnsTheCameraOnA225SecondCycle) {
    GameSceneFixture game;
    game::TimeScaleHandler::SetTimeScale(0.0f);
    auto* cam = game::MainCamera::inst.Get();
    const float offset = game::ControlButtonsController::inst->posYOffsetCurr;
    Hand().ShowDragPunch();
    // The start position is applied by the call itself, without a step. Its height includes the
    // current offset of the control buttons.
    EXPECT_FLOAT_EQ(Hand().rectTransform->anchoredPosition.x, Hand().dragPunchPosFrom.x);
    EXPECT_FLOAT_EQ(Hand().rectTransform->anchoredPosition.y, Hand().dragPunchPosFrom.y + offset);
    // 0.1 s start delay, then the 2.25 s cycle: near its end the hand is at the target.
    game.scene.StepSeconds(2.33f);
    EXPECT_NEAR(Hand().rectTransform->anchoredPosition.x, Hand().dragPunchPosTo.x, 1.0f);
    // Euler angles may be read back as 352 degrees where -8 is meant, so they are brought to the
    // signed form before comparing.
    const Vector3 rot = game::Tween::SimplifyEulerAngles(cam->GetTransform().LocalEulerAngles());
    EXPECT_NEAR(rot.y, -8.0f, 0.1f);
    Hand().HideDragPunch();
    EXPECT_FALSE(Hand().tweenDragPunch.IsActive());
}

engine::SpriteRenderer& HoleSprite() {
    return *game::RoundHoleInst::inst->spriteRenderer;
}

TEST(RoundHoleInst, AHideBeforeTheDelayNeverShows) {
    GameSceneFixture game;
    auto& hole = *game::RoundHoleInst::inst;
    engine::GameObject& target = game.scene.Object("Target");
    hole.Show(&target.GetTransform(), {350.0f, 350.0f, 1.0f}, 0.3f, 0.5f, 0.8f);
    game.scene.StepSeconds(0.2f);
    // Only 0.2 s of the 0.5 s delay have passed, so the hide must cancel a show that hasn't become
    // visible yet.
    hole.Hide(0.2f);
    bool everShown = false;
    for (int i = 0; i < 60; ++i) {
        game.scene.Step(GameSceneFixture::kFrame);
        // Checked on every frame, since a brief flash would be gone by the end. The hole counts as
        // shown only when its object is active and its sprite enabled.
        everShown |= hole.GetGameObject().ActiveSelf() && HoleSprite().Enabled();
    }
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(hole.GetGameObject().ActiveSelf());
}

TEST(RoundHoleInst, FadesInOnItsTargetAndAShowDuringTheFadeOutKeepsIt) {
    GameSceneFixture game;
    auto& hole = *game::RoundHoleInst::inst;
    engine::GameObject& target = game.scene.Object("Target");
    target.GetTransform().localPosition = {2.0f, 3.0f, 0.0f};
    hole.Show(&target.GetTransform(), {670.0f, 670.0f, 1.0f}, 0.3f, 0.0f, 0.8f);
    game.scene.StepSeconds(0.4f);
    EXPECT_TRUE(hole.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(HoleSprite().color.a, 0.8f);
    EXPECT_NEAR(hole.GetTransform().Position().x, 2.0f, 1e-4f);
    hole.Hide(0.3f);
    game.scene.StepSeconds(0.15f);
    // Comes halfway through the 0.3 s fade-out. The old fade must be dropped along with its
    // ending, or it would switch the object off during the half second that follows.
    hole.Show(&target.GetTransform(), {670.0f, 670.0f, 1.0f}, 0.3f, 0.0f, 0.8f);
    EXPECT_FLOAT_EQ(HoleSprite().color.a, 0.0f);  // from transparent again
    game.scene.StepSeconds(0.5f);
    EXPECT_TRUE(hole.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(HoleSprite().color.a, 0.8f);
}

}  // namespace
