/*
 * Runs the decoration's star rotation and its three item animations in a small scene and checks
 * what they do to angle, scale and position. Each test builds its own Deco, which sets up the
 * tween controller and the shared curve first, then hands the effect its parts and calls Init.
 * Random draws are queued before StartFX, so the animation, and where needed its times, are known.
 * The tests then step frames, sixty to the second, and read the transforms back.
 */
#include "game/meta/TournamentDecoFX.h"

#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/equipment/EquipSlotsController.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

namespace {

// A decoration with the parts asked for, its item at scale 2 and at (10, 20), and the shared
// bump curve the spring and the hop follow.
struct Deco {
    // Both child objects are always created and the flags decide only which of them the effect is
    // given. A part held back can therefore still be read, to show that nothing moved it.
    Deco(bool star, bool item) {
        scene.Add<game::TweenController>("tweens").Init();
        auto& slots = scene.Add<game::EquipSlotsController>("slots");
        // The curve rises from 0 to 1 at half time and falls back to 0, so an animation following
        // it ends where it began.
        slots.curve_slotApplyItem = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f},
                                                            {1.0f, 0.0f, 0.0f, 0.0f}});
        engine::GameObject& go = scene.Object("deco");
        go.AddComponent<engine::RectTransform>();
        starRect = &scene.Object("star", &go.GetTransform()).AddComponent<engine::RectTransform>();
        itemRect = &scene.Object("item", &go.GetTransform()).AddComponent<engine::RectTransform>();
        // A scale other than 1 and a position other than zero let the tests tell a return to the
        // item's own values from a reset to defaults.
        itemRect->GetTransform().localScale = {2.0f, 2.0f, 2.0f};
        itemRect->anchoredPosition = {10.0f, 20.0f};
        fx = &go.AddComponent<game::TournamentDecoFX>();
        if (star) fx->rt_star = *starRect;
        if (item) fx->rt_item = *itemRect;
        fx->Init();
    }
    float StarAngle() const { return starRect->GetTransform().LocalEulerAngles().z; }
    engine::Vector3 ItemScale() const { return itemRect->GetTransform().localScale; }
    engine::Vector2 ItemPos() const { return itemRect->anchoredPosition; }
    // Starts with the item animation `id` (0 breathing, 1 spring, 2 hop) drawn.
    void Start(int id, float maxDelay = -1.0f) {
        // The draw must be queued before StartFX, which takes it to choose the animation.
        engine::Random::QueueIntDraws({id});
        fx->StartFX(maxDelay);
    }

    // The scene owns the objects that the pointers below refer to, so they are valid only as long
    // as this Deco lives.
    TestScene scene;
    engine::RectTransform* starRect = nullptr;
    engine::RectTransform* itemRect = nullptr;
    game::TournamentDecoFX* fx = nullptr;
};

}  // namespace

TEST(TournamentDecoFX, AnimatesOnlyThePartsItWasGiven) {
    {
        SCOPED_TRACE("a star alone");
        Deco d(true, false);
        d.fx->StartFX(-1.0f);
        d.scene.StepFrames(40);
        EXPECT_NE(d.StarAngle(), 0.0f);
        EXPECT_EQ(d.ItemScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
        EXPECT_EQ(d.ItemPos(), (engine::Vector2{10.0f, 20.0f}));
    }
    {
        SCOPED_TRACE("an item alone");
        Deco d(false, true);
        d.Start(0);
        d.scene.StepFrames(20);
        EXPECT_EQ(d.StarAngle(), 0.0f);
        EXPECT_GT(d.ItemScale().x, 2.0f) << "breathing";
    }
}

// The spring's pause is drawn at 1 to 1.8 s, so 0.25 s in it is mid-cycle; it scales x and z to
// 1, not to the item's own scale.
TEST(TournamentDecoFX, EachStartRestoresTheItemThenRunsTheAnimationDrawn) {
    Deco d(false, true);
    d.Start(1);
    // Fifteen frames are the 0.25 s named above.
    d.scene.StepFrames(15);
    const engine::Vector3 spring = d.ItemScale();
    EXPECT_FLOAT_EQ(spring.x, 1.0f);
    EXPECT_FLOAT_EQ(spring.z, 1.0f);
    EXPECT_GT(spring.y, 2.0f);

    // The second start comes without a StopFX, so StartFX itself must put the squeezed item back
    // before any frame runs.
    d.Start(2);
    EXPECT_EQ(d.ItemScale(), (engine::Vector3{2.0f, 2.0f, 2.0f})) << "restored before the hop";
    d.scene.StepFrames(20);
    EXPECT_EQ(d.ItemScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_FLOAT_EQ(d.ItemPos().x, 10.0f);
    EXPECT_GT(d.ItemPos().y, 20.0f);
    // The running tween is the array entry with the drawn number, here 2 for the hop.
    EXPECT_EQ(d.fx->tween_2ndFX, &d.fx->_tweens_2ndFX[2]);
}

TEST(TournamentDecoFX, SwitchedOffItDoesNotStartButStillStops) {
    Deco d(true, true);
    d.Start(0);
    d.scene.StepFrames(10);
    // The switch is turned off while the animations run, so StopFX has to work regardless of it.
    d.fx->active = false;
    d.fx->StopFX();
    const float angle = d.StarAngle();
    const engine::Vector3 scale = d.ItemScale();
    d.fx->StartFX(-1.0f);
    d.scene.StepFrames(30);
    EXPECT_EQ(d.StarAngle(), angle);
    EXPECT_EQ(d.ItemScale(), scale) << "kept where it stopped";
    EXPECT_FALSE(d.fx->tween_rotationFX.IsActive());
}

TEST(TournamentDecoFX, ADelayedStartWaitsBeforeTheItemMoves) {
    Deco d(false, true);
    // The order of the queue matters: 0.7 goes to the breathing and 1.5 to the delay.
    engine::Random::QueueFloatDraws({0.7f, 1.5f});  // the breathing's time, then the delay
    d.Start(0, 2.0f);
    d.scene.StepFrames(60);  // 1 s, within the delay
    EXPECT_EQ(d.ItemScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // This reaches 2 s after the start, 0.5 s past the delay of 1.5 s.
    d.scene.StepFrames(60);
    EXPECT_GT(d.ItemScale().x, 2.0f);
}
