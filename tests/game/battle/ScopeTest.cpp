/*
 * Checks the aiming reticle: its look for each mode, its spin-in and fade-out, the bullet
 * counter's turning ring and the hit cross. Every test builds the authored reticle on a fresh
 * canvas, calls it directly and steps the clock to read its state partway through a motion and
 * after it. Some motions take their first step inside the call that starts them, so expected
 * values already include one frame.
 */
#include "game/battle/Scope.h"

#include <gtest/gtest.h>

#include "content/scene/Builders.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Easing.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using game::ScopeMode;

namespace {

// 1/64 is exact in binary floating point, so repeated steps add up without rounding drift.
constexpr float dt = 1.0f / 64.0f;

// A fade that starts at rest takes its first step at once, so its alpha is just below the start.
void ExpectCross(engine::Color got, engine::Color want, float startAlpha) {
    EXPECT_EQ(got.r, want.r);
    EXPECT_EQ(got.g, want.g);
    EXPECT_EQ(got.b, want.b);
    EXPECT_LE(got.a, startAlpha);
    EXPECT_GT(got.a, startAlpha - 0.01f);
}

// The authored reticle on a canvas.
struct ScopeScene {
    ScopeScene() {
        scene.Add<game::TweenController>("tweens").Init();
        engine::GameObject& gui = scene.Object("GUI");
        gui.AddComponent<engine::Canvas>();
        // The scene's world keeps the reticle; this struct only points at it.
        scope = &content::BuildScope(scene.world, &gui.GetTransform());
        scene.Step(dt);
    }
    engine::Transform& Reticle() const { return *scope->transform; }
    float RingAngle() const { return scope->rotatorTransform->localRotation.EulerAngles().z; }

    TestScene scene;
    game::Scope* scope = nullptr;
};

// Measures the angle between rotations instead of comparing Euler values, so -180 and 180, or -360
// and 0, count as the same.
float AngleTo(const engine::Transform& t, float zDegrees) {
    return engine::Quaternion::Angle(t.localRotation, engine::Quaternion::Euler(0.0f, 0.0f, zDegrees));
}

}  // namespace

TEST(Scope, ShowsTheReticleOfItsModeAndSpinsItInWhileItGrows) {
    struct Case {
        ScopeMode mode;
        bool reticleOn;
        const char* sprite;
        bool swordOn;
    };
    const Case cases[] = {
        {ScopeMode::DEFAULT, true, "scope_std", false},
        {ScopeMode::SHARP, true, "scope_sharp", false},
        {ScopeMode::SWORD, false, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        ScopeScene s;
        game::Scope& scope = *s.scope;
        EXPECT_FALSE(scope.active);  // created disabled
        EXPECT_FALSE(scope.hitAim_go->ActiveSelf());
        const engine::Vector3 full = scope.scaleStd;

        scope.Show(c.mode, 0.25f);
        EXPECT_TRUE(scope.active);
        EXPECT_EQ(scope.spriteRenderer->Enabled(), c.reticleOn);
        // Sword mode uses its own renderer, so there is no reticle sprite to compare.
        if (c.sprite) {
            EXPECT_EQ(scope.spriteRenderer->sprite, c.sprite);
        }
        EXPECT_EQ(scope.swordRenderer->Enabled(), c.swordOn);
        // One step is 0.015625 / 0.25 = 0.0625 of the way, which OutQuad turns into about 0.121.
        // The reticle therefore stands near -158 degrees at 12% of its full size.
        const float v = game::Easing::OutQuad::inst.Evaluate(dt / 0.25f);
        EXPECT_LT(AngleTo(s.Reticle(), -180.0f * (1.0f - v)), 0.05f);
        EXPECT_NEAR(s.Reticle().localScale.x, full.x * v, 1e-5f);

        s.scene.StepSeconds(0.26f, dt);
        EXPECT_LT(AngleTo(s.Reticle(), 0.0f), 0.05f);
        EXPECT_NEAR(s.Reticle().localScale.x, full.x, 1e-5f);
    }
}

TEST(Scope, HideFadesTheReticleAndDisablesItButDoesNothingWhenItIsNotUp) {
    ScopeScene s;
    game::Scope& scope = *s.scope;
    // Nothing is shown yet, so Hide must return without starting a tween.
    scope.Hide(0.15f);
    EXPECT_FALSE(scope.tweenShow.IsActive());

    scope.Show(ScopeMode::DEFAULT, 0.15f);
    // Brings the bullet counter up as well, so that the end of the hide has something to switch
    // off there.
    scope.SetBullets(10, false);
    s.scene.StepSeconds(0.2f, dt);
    scope.Hide(0.15f);
    EXPECT_FALSE(scope.showing);
    // About halfway through the 0.15 s fade: showing has already dropped, but active stays true
    // until the fade is over.
    s.scene.StepSeconds(0.07f, dt);
    const float alpha = scope.spriteRenderer->color.a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    EXPECT_TRUE(scope.active);
    s.scene.StepSeconds(0.1f, dt);
    EXPECT_FALSE(scope.active);
    EXPECT_FALSE(scope.spriteRenderer->Enabled());
    EXPECT_FALSE(scope.roundGameObject->ActiveSelf());
    EXPECT_FALSE(scope.swordRenderer->Enabled());
}

TEST(Scope, ShowAndHideKeepTheirSpeedInSlowMotion) {
    ScopeScene s;
    // At this scale 0.16 s of real time is only 0.008 s of game time, so a tween on scaled time
    // would have barely begun when the size is checked.
    engine::Time::SetTimeScale(0.05f);
    s.scene.Step(dt);
    s.scope->Show(ScopeMode::SHARP, 0.15f);
    s.scene.StepSeconds(0.16f, dt);
    EXPECT_NEAR(s.Reticle().localScale.x, s.scope->scaleStd.x, 1e-5f);
    s.scope->Hide(0.15f);
    s.scene.StepSeconds(0.17f, dt);
    EXPECT_FALSE(s.scope->active);
    // The time scale is global and would otherwise slow the tests that run after this one.
    engine::Time::SetTimeScale(1.0f);
}

TEST(Scope, TheBulletCounterTurnsItsRingOncePerShotWithAtMostOneTurnQueued) {
    ScopeScene s;
    game::Scope& scope = *s.scope;
    // A negative count means there is no counter to show, even when a turn is asked for.
    scope.SetBullets(-1, true);
    EXPECT_FALSE(scope.roundGameObject->ActiveSelf());

    scope.SetBullets(120, true);
    EXPECT_TRUE(scope.roundGameObject->ActiveSelf());
    EXPECT_EQ(scope.roundsTmp->text, "120");
    // After these frames the ring is 0.078 s into its 0.2 s turn, 39% of the way, or about -141
    // degrees.
    s.scene.StepFrames(4, dt);
    // Five steps of 1/64 s (the first inside the call) of a 0.2 s turn.
    EXPECT_LT(AngleTo(*scope.rotatorTransform, -360.0f * (5.0f * dt / 0.2f)), 0.5f);
    scope.SetBullets(119, true);
    scope.SetBullets(118, true);  // a second queued turn is dropped
    EXPECT_EQ(scope.roundsTmp->text, "118");
    // Now 0.378 s from the start: the first turn ended at 0.2 s and the queued one runs until 0.4
    // s. Had both later shots been queued, the ring would still be turning at the last check,
    // 0.478 s in.
    s.scene.StepSeconds(0.3f, dt);
    EXPECT_TRUE(scope.tweenRotator.IsActive());  // the queued turn
    s.scene.StepSeconds(0.1f, dt);
    EXPECT_FALSE(scope.tweenRotator.IsActive());

    scope.SetBullets(117, true);
    s.scene.StepSeconds(0.05f, dt);
    scope.SetBullets(116, true);
    // Called in mid-turn with another one queued: passing false must stop the running turn, set
    // the ring to zero and drop the queued one.
    scope.SetBullets(20, false);  // a new burst starts from a still ring
    EXPECT_LT(AngleTo(*scope.rotatorTransform, 0.0f), 0.01f);
    EXPECT_FALSE(scope.rotateOneMoreTime);
    // Longer than a whole turn, so a queued turn that had survived would show here.
    s.scene.StepSeconds(0.3f, dt);
    EXPECT_LT(AngleTo(*scope.rotatorTransform, 0.0f), 0.01f);
}

TEST(Scope, TheHitCrossKeepsTheStrongestColourOfTheMomentAndFades) {
    ScopeScene s;
    game::Scope& scope = *s.scope;
    const engine::SpriteRenderer& cross = *scope.hitAim_sprite;

    scope.ShowHitCross(0);
    EXPECT_TRUE(scope.hitAim_go->ActiveSelf());
    EXPECT_TRUE(scope.hitAimActive);
    ExpectCross(cross.color, scope.hitSimpleColor, 0.75f);

    // Mode 3 is the knock-out, the strongest; a higher number outranks a lower one while the cross
    // is visible.
    scope.ShowHitCross(3);
    s.scene.StepSeconds(0.3f);
    EXPECT_LT(cross.color.a, 1.0f);
    scope.ShowHitCross(0);  // a plain hit during the knock-out cross: red, from alpha 1
    // Compared whole, alpha included: the fade already running starts over without the immediate
    // first step that a fade from rest takes.
    EXPECT_EQ(cross.color, scope.hitKnockoutColor);
    EXPECT_EQ(scope.currMode, 3);
    scope.ShowHitCross(1);
    EXPECT_EQ(cross.color, scope.hitKnockoutColor);

    // The end of the fade resets the mode to -1, so the next hit, however weak, shows its own
    // colour again.
    s.scene.StepSeconds(0.7f);
    EXPECT_FALSE(scope.hitAim_go->ActiveSelf());
    EXPECT_FALSE(scope.hitAimActive);
    EXPECT_EQ(scope.currMode, -1);

    struct Case {
        int mode;
        engine::Color color;
    };
    const Case cases[] = {{1, scope.hitModuleColor}, {2, scope.hitModuleBreakColor}};
    for (const Case& c : cases) {
        scope.ShowHitCross(c.mode);
        ExpectCross(cross.color, c.color, 1.0f);
        // Lets the cross vanish before the next mode, so each case starts from rest, as
        // ExpectCross requires.
        s.scene.StepSeconds(0.7f);
    }
}
