/*
 * Drives the aim through its public fields and calls, then reads back its rotation, its position
 * and the parts it marks. Each test builds an AimScene of its own, so no aim state passes from one
 * case to the next. A drag needs a start position first, then the attack flag, then OnDrag; a
 * release clears the flags and turns the aim back later, as the scene is stepped. The ray tests
 * need no steps: they call IsRaycastingEnemy and look at the parts' modules at once.
 */
#include "game/battle/ObservableParent.h"

#include <gtest/gtest.h>

#include "game/battle/PlayerController.h"
#include "game/core/Tween.h"
#include "game/core/TweenController.h"
#include "game/lootboxes/LootBoxSceneController.h"
#include "support/WeaponTestKit.h"

using engine::Vector2;
using engine::Vector3;

namespace {

struct AimScene {
    AimScene() : range(scene) { scene.Add<game::TweenController>("Tweens").Init(); }
    // The angles come back signed: an aim raised by 12 degrees reads as a pitch of -12, not 348,
    // and the drag cases compare against that.
    Vector3 Rotation() const { return game::Tween::GetRotation(range.aim->GetTransform()); }
    // Must stay declared before range, which is built from it: members are initialised in the
    // order of declaration.
    TestScene scene;
    AimRange range;
};

}  // namespace

TEST(ObservableParent, DragTurnsTheAimWithinItsLimitsOnlyWithAnAttackButton) {
    struct Case {
        Vector2 to;
        bool fire;
        Vector3 rot;
        const char* why;
    };
    // One centimetre from the start position is worth 12 degrees, and the result is limited to 25
    // on either axis: 3 cm would give 36, and 5 cm down would give 60.
    const Case cases[] = {
        {{1.0f, 0.0f}, true, {0, 12, 0}, "1 cm right: 12 degrees of yaw"},
        {{3.0f, 0.0f}, true, {0, 25, 0}, "3 cm right: clamped at 25, not 36"},
        {{0.0f, 1.0f}, true, {-12, 0, 0}, "1 cm up lowers the pitch by 12"},
        {{-0.0f, -5.0f}, true, {25, 0, 0}, "5 cm down: pitch clamped at 25"},
        {{3.0f, 0.0f}, false, {0, 0, 0}, "no attack button: nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        AimScene s;
        game::ObservableParent& aim = *s.range.aim;
        aim.SetMousePosStart({0.0f, 0.0f});
        aim.onFireButtonPressed = c.fire;
        aim.OnDrag(c.to);
        const Vector3 r = s.Rotation();
        EXPECT_NEAR(r.x, c.rot.x, 1e-3f);
        EXPECT_NEAR(r.y, c.rot.y, 1e-3f);
        // Without the attack button the last position stays at the start, so the ignored way is
        // not lost for a later press.
        EXPECT_EQ(aim.mouseLastPos.x, c.fire ? c.to.x : 0.0f);
    }
}

TEST(ObservableParent, PressingTheAttackButtonLateAppliesTheWholeMoveAtOnce) {
    AimScene s;
    game::ObservableParent& aim = *s.range.aim;
    aim.SetMousePosStart({0.0f, 0.0f});
    aim.OnDrag({0.5f, 0.0f});
    aim.OnDrag({1.0f, 0.0f});
    EXPECT_NEAR(s.Rotation().y, 0.0f, 1e-3f);
    aim.onFireButtonPressed = true;
    // The two ignored drags left the last position at 0, so this one covers 1.5 cm and gives 1.5 *
    // 12 = 18 degrees. Had they moved it to 1.0, the turn would be 6.
    aim.OnDrag({1.5f, 0.0f});
    EXPECT_NEAR(s.Rotation().y, 18.0f, 1e-3f);
}

TEST(ObservableParent, ReleaseTurnsBackAfterTheDelayOfItsTouch) {
    struct Case {
        bool controlButton;
        float delay;
    };
    for (const Case c : {Case{false, 0.1f}, Case{true, 0.5f}}) {
        SCOPED_TRACE(c.delay);
        AimScene s;
        game::ObservableParent& aim = *s.range.aim;
        aim.SetMousePosStart({0.0f, 0.0f});
        aim.onFireButtonPressed = true;
        aim.onControlButtonPressed = c.controlButton;
        aim.OnDrag({1.0f, 0.0f});
        aim.OnMouseReleased();
        EXPECT_FALSE(aim.onFireButtonPressed);
        EXPECT_FALSE(aim.onControlButtonPressed);
        // Stops 0.04 s short of the delay: 0.06 s for a plain release, 0.46 s when the control
        // button was held.
        s.scene.StepSeconds(c.delay - 0.04f);
        EXPECT_NEAR(s.Rotation().y, 12.0f, 1e-3f) << "still waiting";
        // Ends 0.81 s after the delay has run out, by when the turn back must be complete.
        s.scene.StepSeconds(0.1f + 0.75f);
        EXPECT_NEAR(s.Rotation().x, aim.rotDefault.x, 1e-3f);
        EXPECT_NEAR(s.Rotation().y, 0.0f, 1e-3f);
    }
}

TEST(ObservableParent, RestoringDuringTheKnockOutFallDoesNothing) {
    AimScene s;
    game::ObservableParent& aim = *s.range.aim;
    aim.knockOutPosYCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    aim.GetTransform().SetLocalEulerAngles({0.0f, 10.0f, 0.0f});
    aim.OnKnockOut();
    aim.RestoreRotToDef(0.1f);
    // The restore must not even start its tween, or it would work against the fall, which still
    // has to end at the knock-out height.
    EXPECT_FALSE(aim.tweenRestoreRot.IsActive());
    s.scene.StepSeconds(2.0f);
    EXPECT_NEAR(aim.GetTransform().localPosition.y, aim.knockOutPos.y, 1e-3f);
}

TEST(ObservableParent, TheRayOnTheEnemyHitsAndAHighlightedPartCountsWhenItMisses) {
    AimScene s;
    game::ObservableParent& aim = *s.range.aim;
    EXPECT_TRUE(aim.IsRaycastingEnemy(0.0f));
    Vector3 point;
    ASSERT_TRUE(aim.GetRaycastPos(point));
    EXPECT_NEAR(point.z, 7.0f, 1e-3f) << "the near face of the enemy's box";

    aim.GetTransform().SetLocalEulerAngles({0.0f, 25.0f, 0.0f});
    EXPECT_FALSE(aim.IsRaycastingEnemy(0.0f));
    EXPECT_FALSE(aim.GetRaycastPos(point));
    // Placed off the turned ray, so its highlight alone can make the next check true.
    game::EnemyModuleTrigger& part = s.range.Part({0.0f, 3.0f, 8.0f});
    part.Highlight(1.0f);
    EXPECT_TRUE(aim.IsRaycastingEnemy(0.0f)) << "an aimed part counts though the ray is off";
}

TEST(ObservableParent, SplashMarksPartsByItsCurveAndSkipsThoseThatIgnoreIt) {
    AimScene s;
    game::ObservableParent& aim = *s.range.aim;
    // Hit point (0, 0, 7); the linear curve gives 1 - distance / radius.
    auto& near = s.range.Part({0.0f, 0.5f, 7.0f});
    auto& mid = s.range.Part({0.0f, 1.0f, 7.0f});
    // As close to the hit point as the first part, 0.5, so nothing but its ignore flag can keep it
    // unmarked.
    auto& ignoring = s.range.Part({0.5f, 0.0f, 7.0f}, true);
    auto& far = s.range.Part({0.0f, 1.9f, 7.0f});
    ASSERT_TRUE(aim.IsRaycastingEnemy(1.5f));
    EXPECT_NEAR(near.relatedModule->damagePercent_, 1.0f - 0.5f / 1.5f, 1e-3f);
    EXPECT_NEAR(mid.relatedModule->damagePercent_, 1.0f - 1.0f / 1.5f, 1e-3f);
    EXPECT_FALSE(ignoring.relatedModule->highlighted);
    EXPECT_FALSE(far.relatedModule->highlighted) << "outside the splash";
}

TEST(ObservableParent, AMeleeHitOnAHerdSplashesTwoUnits) {
    AimScene s;
    s.range.enemy->enemyType = game::EnemyType::HERD;
    auto& player = s.scene.Add<game::PlayerController>("Player");
    player.Init();
    // The part is 1.5 from the hit point and the call asks for no splash, so it can be marked only
    // through the melee splash of 2.
    auto& part = s.range.Part({0.0f, 1.5f, 7.0f});
    struct Case {
        bool melee;
        bool highlighted;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.melee);
        // Clears the mark of the pass before, so the result belongs to this call.
        part.relatedModule->UnHighlight();
        player.currWeaponIsMelee = c.melee;
        ASSERT_TRUE(s.range.aim->IsRaycastingEnemy(0.0f));
        EXPECT_EQ(part.relatedModule->highlighted, c.highlighted);
    }
}

// The loot-box position's depth is the loot-box scene's own, read on the first frame; a scene
// built without the boxes keeps the default.
TEST(ObservableParent, TheFirstFrameTakesTheLootBoxDepthFromTheLootBoxScene) {
    for (const bool boxes : {true, false}) {
        SCOPED_TRACE(boxes ? "with the boxes" : "without");
        AimScene s;
        game::ObservableParent& aim = *s.range.aim;
        if (boxes) {
            engine::GameObject& stage = s.scene.Object("Stage");
            // The parent's offset tells local depth from world depth: the boxes' local z is 4.25,
            // while in the world they stand at -20 + 4.25 = -15.75. Their x and y differ from the
            // expected 0 and 0.5 too, so copying the whole position would fail.
            stage.GetTransform().localPosition = {2.0f, 1.0f, -20.0f};
            auto& scene = s.scene.Object("Boxes", &stage.GetTransform()).AddComponent<game::LootBoxSceneController>();
            scene.GetTransform().localPosition = {5.0f, 7.0f, 4.25f};
        }
        s.scene.Step();
        const Vector3 expected = boxes ? Vector3{0.0f, 0.5f, 4.25f} : Vector3{0.0f, 0.5f, 3.0f};
        EXPECT_FLOAT_EQ(aim.posLootBox.x, expected.x);
        EXPECT_FLOAT_EQ(aim.posLootBox.y, expected.y);
        EXPECT_FLOAT_EQ(aim.posLootBox.z, expected.z);
        // Picks the loot-box position as the target; at 1.0 the move has arrived, so the transform
        // must show the depth just read.
        aim.SetPosDiffTo(true);
        aim.EvaluatePosTo(1.0f);
        EXPECT_FLOAT_EQ(aim.GetTransform().localPosition.z, expected.z);
    }
}
