/*
 * Checks the tutorial arrow and the hole it carries: fading in and out, gliding to a place or
 * after a moving target, and turning. A small scene helper creates a target under the GUI and
 * steps the fixture by fixed frames, and each test then reads the hint's tweens, colours and
 * positions. Positions are compared in canvas or screen space, because the hint and its target
 * need not share a parent. Several tests interrupt one movement with another, which is where the
 * hint must decide what to restart and what to keep.
 */
#include "game/ui/tutorial/ShopHint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasPoint.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Tween.h"
#include "game/ui/TutorialController.h"
#include "support/GameSceneFixture.h"

namespace {

using engine::Vector3;
using game::ShopHint;
using game::TransformValues;

constexpr float kFrame = GameSceneFixture::kFrame;

struct HintScene {
    HintScene() {
        // The fixture member is fully built before this body runs, so the scene and its GUI object
        // can already be searched.
        engine::GameObject& go = game.scene.Object("Target", &game.scene.world.Find("GUI")->GetTransform());
        target = &go.AddComponent<engine::RectTransform>();
        target->anchoredPosition = {200.0f, -300.0f};
        target->sizeDelta = {200.0f, 120.0f};
    }
    ShopHint& Hint() { return *game::TutorialController::inst->shopHint; }
    float Alpha() { return Hint().arrowRender->color.a; }
    // Converts to a common canvas space, so that rects under different parents can be compared.
    Vector3 Point(const engine::RectTransform& r) { return engine::GetCanvasPoint(r); }
    void Seconds(float s) { game.scene.StepSeconds(s, kFrame); }

    GameSceneFixture game;
    // Points into the scene held by the fixture above and is valid only as long as that is;
    // nothing here deletes it.
    engine::RectTransform* target = nullptr;
};

// A placement with unit scale, turned only around z, in degrees.
TransformValues Place(float x, float y, float rotZ) {
    return {{x, y, 0.0f}, {0.0f, 0.0f, rotZ}, Vector3::One()};
}

TEST(ShopHint, AShowOverAVisibleArrowFadesInAgainButKeepsItsSwing) {
    HintScene s;
    ShopHint& hint = s.Hint();
    hint.ShowOnMenuBar(s.target);
    s.Seconds(0.3f);
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    // Mid-stroke, where a restarted swing would show at once.
    s.game.StepUntil([&] {
        return hint.tweenArrowSwing.state == game::Tween::State::ACTIVE && hint.tweenArrowSwing.currTime > 0.15f;
    });
    const float swingTime = hint.tweenArrowSwing.currTime;

    // Fades in over 0.4 s, from the start again although the arrow was fully visible. The alpha is
    // checked as below 0.1 and not as 0, because a tween takes its first step when it starts.
    hint.Show(Place(0.0f, 50.0f, 0.0f), 0.4f, 0.0f, {0.0f, -50.0f, 0.0f}, Vector3::One() * 200.0f, s.target, true);
    EXPECT_LT(s.Alpha(), 0.1f);
    s.game.scene.Step(kFrame);
    // The swing goes on from beyond 0.15 s. Had the show restarted it, its time would have dropped
    // back to almost nothing.
    EXPECT_GT(hint.tweenArrowSwing.currTime, swingTime);
    s.Seconds(0.45f);
    EXPECT_FLOAT_EQ(s.Alpha(), 1.0f);
    EXPECT_NEAR(hint.roundHoleSprite->color.a, ShopHint::kHoleAlpha, 1e-4f);
}

TEST(ShopHint, AHideRunsItsCallbackOnceUnlessAShowComesDuringTheFade) {
    struct Case {
        bool showAgain;
        bool arrowOn;
        int callbacks;
        const char* why;
    };
    // Both cases hide over 0.3 s; the second shows again after 0.1 s. That show must cancel the
    // callback as well as the fade, otherwise code waiting for the arrow to disappear would run
    // while it is visible.
    const Case cases[] = {{false, false, 1, "a plain hide"}, {true, true, 0, "a show during the fade-out"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HintScene s;
        ShopHint& hint = s.Hint();
        hint.ShowOnMenuBar(s.target);
        s.Seconds(0.3f);
        int called = 0;
        hint.Hide([&] { ++called; }, 0.3f);
        s.Seconds(0.1f);
        if (c.showAgain) hint.ShowOnMenuBar(s.target);
        // Long enough for the fade and any late callback to have happened, so a second call would
        // be counted too.
        s.Seconds(1.0f);
        EXPECT_EQ(called, c.callbacks);
        EXPECT_EQ(hint.arrowRender->Enabled(), c.arrowOn);
        EXPECT_FLOAT_EQ(s.Alpha(), c.arrowOn ? 1.0f : 0.0f);
        // The hole's renderer stays on; it only goes clear.
        EXPECT_TRUE(hint.roundHoleSprite->Enabled());
        // The swing stops with the hide and has to be running again after the new show.
        EXPECT_EQ(hint.tweenArrowSwing.IsActive(), c.arrowOn);
    }
}

TEST(ShopHint, AFollowGlideEndsOnTheTargetsLastPositionAndFollowsNoMore) {
    HintScene s;
    ShopHint& hint = s.Hint();
    hint.ShowOnMenuBar(s.target);
    s.Seconds(0.3f);
    hint.Unparent();
    hint.GoToTransform(s.target, {0.0f, 1.0f, 0.0f}, Vector3::Zero(), {0.0f, -110.0f, 0.0f},
                       Vector3::One() * 170.0f, 0.5f);
    // The target walks away during the whole glide.
    while (hint.tweenPosGo.IsActive()) {
        // Moved before each step, so the last step of the glide sees the target's final position.
        // A destination taken once at the start would fall short by 6 units for every frame.
        s.target->anchoredPosition.x += 6.0f;
        s.game.scene.Step(kFrame);
    }
    // The offset passed to the glide is one world unit upwards. Canvas positions use another
    // scale, so that unit is converted before it is added.
    const Vector3 expected = s.Point(*s.target) + Vector3{0.0f, hint.canvasUnitsPerWorldUnit, 0.0f};
    EXPECT_NEAR(s.Point(*hint.rt).x, expected.x, 0.01f);
    EXPECT_NEAR(s.Point(*hint.rt).y, expected.y, 0.01f);
    // The hole has come down onto the target.
    EXPECT_NEAR(hint.HoleScreenPoint().x, s.target->PivotScreenPosition().x, 0.5f);
    EXPECT_NEAR(hint.HoleScreenPoint().y, s.target->PivotScreenPosition().y, 0.5f);

    // A jump of 300 units after the glide has ended: an arrow still following would be far outside
    // the 0.01 tolerance.
    s.target->anchoredPosition.x -= 300.0f;
    s.Seconds(0.2f);
    EXPECT_NEAR(s.Point(*hint.rt).x, expected.x, 0.01f) << "no longer follows";

    // A glide to a place ends in the arrow's own anchored coordinates and must leave the follow
    // flag off, whatever the target does.
    hint.GoToPos(Place(10.0f, 20.0f, 0.0f), 0.3f, s.target, Vector3::Zero(), Vector3::One());
    s.game.scene.Step(kFrame);
    EXPECT_FALSE(hint.followGlobalTransform);
    s.Seconds(0.4f);
    EXPECT_FLOAT_EQ(hint.rt->anchoredPosition.x, 10.0f);
    EXPECT_FLOAT_EQ(hint.rt->anchoredPosition.y, 20.0f);
}

TEST(ShopHint, ZeroTimesFadeOverAFifteenthAndGlideOverThreeTenthsOfASecond) {
    struct Case {
        bool glide;
        float before, after;  // seconds: still running, then done
    };
    // A tween steps once when it starts, so each ends a frame before its length.
    const Case cases[] = {{false, 0.09f, 0.16f}, {true, 0.24f, 0.31f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glide ? "GoToPos" : "Show");
        HintScene s;
        ShopHint& hint = s.Hint();
        game::TweenValue& tween = c.glide ? hint.tweenPosGo : hint.tweenArrowShow;
        if (c.glide)
            hint.GoToPos(Place(50.0f, 50.0f, 0.0f), 0.0f, s.target, Vector3::Zero(), Vector3::One());
        else
            hint.Show(Place(0.0f, 0.0f, 0.0f), 0.0f, 0.0f, Vector3::Zero(), Vector3::One(), s.target, true);
        s.Seconds(c.before);
        EXPECT_TRUE(tween.IsActive());
        // Only the remainder is stepped: 0.07 s in both cases, since the first stretch has already
        // passed.
        s.Seconds(c.after - c.before);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(ShopHint, AGlideTurnsTheShortWayRound) {
    HintScene s;
    ShopHint& hint = s.Hint();
    hint.Show(Place(0.0f, 0.0f, 170.0f), 0.1f, 0.0f, Vector3::Zero(), Vector3::One(), s.target, true);
    // From 170 to -170 degrees is 20 degrees through 180 but 340 back through 0. After 0.2 s of
    // 0.4 s the short way is close to 180 and the long way close to 0.
    hint.GoToPos(Place(0.0f, 0.0f, -170.0f), 0.4f, s.target, Vector3::Zero(), Vector3::One());
    s.Seconds(0.2f);
    // Through 180 degrees, not back through 0.
    EXPECT_GT(std::fabs(game::Tween::GetRotation(hint.rt->GetTransform()).z), 175.0f);
    s.Seconds(0.3f);
    EXPECT_NEAR(game::Tween::GetRotation(hint.rt->GetTransform()).z, -170.0f, 0.01f);
}

// The layout does not turn children with their parent; the arrow turns its hole's offset
// itself, so each turned placement still lands the hole on its target.
TEST(ShopHint, ATurnedPlacementPutsTheHoleOnItsTarget) {
    struct Case {
        TransformValues place;
        Vector3 hole;
        const char* why;
    };
    const Case cases[] = {
        {Place(96.0f, 119.4f, -40.0f), {5.3f, -152.4f, 0.0f}, "the tutorial box's buy button"},
        {Place(0.0f, -140.0f, 180.0f), {0.0f, -141.0f, 0.0f}, "the daily-missions button"},
        {Place(-113.7f, -69.9f, 119.836f), {0.0f, -146.1f, 0.0f}, "the left hand's slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HintScene s;
        ShopHint& hint = s.Hint();
        // The hole's offset is given in the arrow's own frame. For the second case, a half turn
        // makes (0, -141) into (0, 141); added to the placement (0, -140) that leaves (0, 1),
        // practically the target's centre. Unturned, the hole would land 281 units below it.
        hint.Show(c.place, 0.2f, 0.0f, c.hole, Vector3::One() * 260.0f, s.target, true);
        s.Seconds(0.3f);
        const engine::Vector2 hole = hint.HoleScreenPoint();
        const engine::Vector2 centre = s.target->PivotScreenPosition();
        // Measures the distance in screen space. The placements are rounded by hand-set values and
        // don't cancel exactly, so up to 15 units are allowed, far less than an unturned offset
        // would give.
        EXPECT_LT(std::hypot(hole.x - centre.x, hole.y - centre.y), 15.0f);
    }
}

}  // namespace
