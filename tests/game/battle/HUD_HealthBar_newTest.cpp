/*
 * Puts the authored player bar on a canvas, drives it in frames of 1/64 s and compares scale,
 * place, rotation, colour and tween state with worked values. The usual path is Show, which slides
 * the bar in, then a health or armour call, which moves a front line at once while a trailing line
 * catches up over later frames. Show's slide of 0.55 s is played out before a hit, so that the two
 * motions do not mix.
 */
#include "game/battle/HUD_HealthBar_new.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/scene/Builders.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Easing.h"
#include "game/core/Shaker.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using engine::Vector3;

namespace {

constexpr float dt = 1.0f / 64.0f;  // binary-exact, so half a second is 32 frames

// The authored player bar on a canvas, after its start-up Init.
struct PlayerBarScene {
    // The tween controller is in place before the bar's Init. The closing frame matters too: Show
    // takes its first tween step inside the call, and the expected values count that step as dt.
    PlayerBarScene() {
        scene.Add<game::TweenController>("tweens").Init();
        engine::GameObject& gui = scene.Object("GUI");
        gui.AddComponent<engine::Canvas>();
        bar = &content::BuildPlayerHealthBar(scene.world, &gui.GetTransform());
        bar->Init();
        scene.Step(dt);
    }
    engine::RectTransform& Rect() const { return *bar->transform; }
    float HealthX() const { return bar->healthLineTransform->localScale.x; }
    float TrailX() const { return bar->healthDamageLineTransform->localScale.x; }
    bool TrailShown() const { return bar->healthDamageLineGO->ActiveSelf(); }
    engine::Color LineColor() const { return bar->healthLineMaterial->color; }

    TestScene scene;
    game::HUD_HealthBar_new* bar = nullptr;
};

void ExpectColor(engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

void ExpectScale(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

}  // namespace

TEST(HUD_HealthBar_new, ShowFlipsAndSlidesInAndHideTakesItOutAndDisablesIt) {
    PlayerBarScene s;
    game::HUD_HealthBar_new& bar = *s.bar;
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());  // Init leaves it hidden
    // Read before Show, while the hidden bar still stands at its authored place; Show starts it
    // 110 units higher and at x = 0.
    const engine::Vector2 shown = s.Rect().anchoredPosition;
    const float hiddenY = shown.y + 110.0f;

    bar.Show(0.8f, 0.5f, true);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar.armourBarGO->ActiveSelf());
    // Only x carries the value. y and z keep the authored thickness, a little less for the
    // trailing lines.
    ExpectScale(bar.healthLineTransform->localScale, {0.8f, 1.146685f, 1.0f});
    ExpectScale(bar.healthDamageLineTransform->localScale, {0.8f, 1.140951f, 0.995f});
    ExpectScale(bar.armourLineTransform->localScale, {0.5f, 1.146685f, 1.0f});
    ExpectScale(bar.armourDamageLineTransform->localScale, {0.5f, 1.140951f, 0.995f});
    // The first step ran inside Show: the flip follows the eased progress, the slide eases it again.
    const float v = game::Easing::OutQuad::inst.Evaluate(dt / 0.55f);
    // dt / 0.55 is 0.028, so v is about 0.056 and the second easing about 0.006: the bar has come
    // down some 0.7 of its 110 units while the flip has already turned 10 of its 180 degrees.
    EXPECT_NEAR(s.Rect().anchoredPosition.y,
                hiddenY + (shown.y - hiddenY) * game::Easing::InOutQuad::inst.Evaluate(v), 1e-3f);
    EXPECT_NEAR(s.Rect().anchoredPosition.x, shown.x * game::Easing::InOutQuad::inst.Evaluate(v), 1e-3f);
    EXPECT_LT(engine::Quaternion::Angle(s.Rect().GetTransform().localRotation,
                                        engine::Quaternion::Euler(-180.0f + 180.0f * v, 0.0f, 0.0f)),
              0.05f);

    s.scene.StepSeconds(0.56f, dt);
    EXPECT_NEAR(s.Rect().anchoredPosition.y, shown.y, 1e-3f);
    EXPECT_LT(
        engine::Quaternion::Angle(s.Rect().GetTransform().localRotation, engine::Quaternion::Identity()),
        0.05f);

    bar.Hide();
    // The two checks bracket the end of the slide out: still active after 0.75 s, gone after 0.85
    // s.
    s.scene.StepSeconds(0.75f, dt);
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());  // 0.8 s
    s.scene.StepSeconds(0.1f, dt);
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar.armourBarGO->ActiveSelf());
    EXPECT_NEAR(s.Rect().anchoredPosition.y, hiddenY, 1e-3f);
    EXPECT_NEAR(s.Rect().anchoredPosition.x, 0.0f, 1e-3f);
}

TEST(HUD_HealthBar_new, AHitMovesTheLinesAndShakesAndBlinksOnlyWhenTheTrailMoves) {
    struct Case {
        float start, val, damage;
        bool slides, shakes, blinks;
        const char* why;
    };
    // In the second row the damage is 0.3 but both lines already stand at 0.5, so the trail's
    // distance decides as well as the damage.
    const Case cases[] = {
        {0.8f, 0.5f, 0.0f, false, false, false, "no force: nothing at all"},
        {0.5f, 0.5f, 0.3f, false, false, false, "the trailing line already stands there"},
        {0.8f, 0.5f, 0.3f, true, true, false, "an ordinary hit"},
        {0.8f, 0.2f, 0.3f, true, true, true, "down to 0.2 blinks"},
        {0.3f, 0.0f, 1.0f, true, false, true, "knocked out: slides and blinks but no shake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PlayerBarScene s;
        s.bar->Show(c.start, 0.0f, false);
        s.scene.StepSeconds(0.6f, dt);
        const game::Shaker& shaker = *s.bar->shaker;
        EXPECT_TRUE(shaker.inited);

        s.bar->GoHealthPercent(c.val, c.damage);
        // The front line jumps within the call, but with zero damage the new value is not taken
        // over.
        EXPECT_FLOAT_EQ(s.HealthX(), c.damage == 0.0f ? c.start : c.val);
        EXPECT_EQ(s.TrailShown(), c.slides);
        EXPECT_EQ(shaker.tweenShaking.IsActive(), c.shakes);
        if (c.shakes) {
            EXPECT_FLOAT_EQ(shaker.shakingForce, c.damage);
            EXPECT_FLOAT_EQ(shaker.tweenShaking.time(), 0.75f);
        }
        EXPECT_EQ(s.bar->tweenBlink.IsActive(), c.blinks);

        if (c.slides) {
            s.scene.StepSeconds(0.25f, dt);
            EXPECT_GT(s.TrailX(), c.val);  // still trailing
            EXPECT_LT(s.TrailX(), c.start);
        }
        // With the 0.25 s above this makes 0.55 s, enough for the trail to meet the front line and
        // be switched off.
        s.scene.StepSeconds(0.3f, dt);
        EXPECT_FLOAT_EQ(s.TrailX(), c.damage == 0.0f ? c.start : c.val);
        EXPECT_FALSE(s.TrailShown());
    }
}

TEST(HUD_HealthBar_new, LowHealthBlinksFromRedToWhiteAndBackUntilDisabled) {
    PlayerBarScene s;
    s.bar->Show(1.0f, 0.0f, false);
    s.scene.StepSeconds(0.6f, dt);
    const engine::Color red = s.bar->colorHealthLineNormal;
    ExpectColor(s.LineColor(), red);

    s.bar->GoHealthPercent(0.15f, 0.4f);
    float whiteAt = -1.0f, redAgainAt = -1.0f;
    for (int frame = 1; frame <= 40; ++frame) {
        s.scene.Step(dt);
        // Green tells the colours apart: it is 1 in white and red.g in the normal colour. The peak
        // at 0.2 s is 12.8 frames in and falls between frames, so the checks below allow an error
        // of one frame.
        const float g = s.LineColor().g;
        const float t = (frame + 1) * dt;  // Start counted the frame before
        if (whiteAt < 0.0f && g >= 0.9999f) whiteAt = t;
        // Waits for white first, as the line also starts out red.
        if (whiteAt > 0.0f && redAgainAt < 0.0f && g <= red.g + 1e-4f) redAgainAt = t;
    }
    EXPECT_NEAR(whiteAt, 0.2f, dt + 1e-4f);
    EXPECT_NEAR(redAgainAt, 0.4f, dt + 1e-4f);
    s.scene.StepSeconds(2.0f, dt);
    EXPECT_TRUE(s.bar->tweenBlink.IsActive());  // no end of its own

    // Disabling the bar must stop the blink, and the next Show must bring the red back whatever
    // colour the blink stopped at.
    s.bar->Hide();
    s.scene.StepSeconds(0.9f, dt);
    EXPECT_FALSE(s.bar->tweenBlink.IsActive());
    s.bar->Show(0.9f, 0.0f, false);
    ExpectColor(s.LineColor(), red);
}

TEST(HUD_HealthBar_new, ArmourLossSlidesItsTrailingLineOnlyWhenItMoves) {
    PlayerBarScene s;
    s.bar->Show(1.0f, 0.6f, true);
    s.scene.StepSeconds(0.6f, dt);
    s.bar->GoArmorPercent(0.25f);
    EXPECT_FLOAT_EQ(s.bar->armourLineTransform->localScale.x, 0.25f);
    EXPECT_TRUE(s.bar->armourDamageLineGO->ActiveSelf());
    EXPECT_FALSE(s.bar->shaker->tweenShaking.IsActive());
    s.scene.StepSeconds(0.51f, dt);
    EXPECT_FLOAT_EQ(s.bar->armourDamageLineTransform->localScale.x, 0.25f);
    EXPECT_FALSE(s.bar->armourDamageLineGO->ActiveSelf());

    // The same value again: the trail already stands at 0.25, so it is not switched on.
    s.bar->GoArmorPercent(0.25f);
    EXPECT_FALSE(s.bar->armourDamageLineGO->ActiveSelf());
}

// A hit shakes the bar about where it is shown, and the bar settles there again: it never
// slides off towards the canvas's edge, over the counters.
TEST(HUD_HealthBar_new, AHitsShakeSettlesWhereTheBarIsShown) {
    PlayerBarScene s;
    game::HUD_HealthBar_new& bar = *s.bar;
    const engine::Vector2 shown = s.Rect().anchoredPosition;
    bar.Show(1.0f, 0.0f, true);
    s.scene.StepFrames(64, dt);
    bar.GoHealthPercent(0.75f, 0.25f);
    // The 64 frames below are 1 s and outlast the 0.75 s shake, so the checks after the loop see
    // the bar at rest, while this keeps the greatest distance in y on the way.
    float farthest = 0.0f;
    for (int i = 0; i < 64; ++i) {
        s.scene.Step(dt);
        farthest = std::fmax(farthest, std::fabs(s.Rect().anchoredPosition.y - shown.y));
    }
    EXPECT_LT(farthest, 5.0f) << "a shake of a quarter of the health moves the bar a few pixels";
    EXPECT_NEAR(s.Rect().anchoredPosition.y, shown.y, 1e-3f);
    EXPECT_NEAR(s.Rect().anchoredPosition.x, shown.x, 1e-3f);
}
