/*
 * Checks TweenBreatheEffect, which moves, turns and scales its object around the rest pose with
 * three tweens. MakeBreather builds the object inactive, sets the fields and then activates it,
 * since enabling the component is what starts the tweens. The tests then step frames and compare
 * the transform with the rest pose and the allowed range. Disabling and enabling again is part of
 * the behaviour under test: it stops the tweens and later restarts them from rest.
 */
#include "game/core/TweenBreatheEffect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Tween.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using engine::Vector3;
using game::Tween;
using game::TweenBreatheEffect;

namespace {

// Supplies a scene with a tween host that has already taken one frame, so that the first tween
// step made on activation has a frame time to count.
class TweenBreatheEffectTest : public ::testing::Test {
protected:
    static constexpr float dt = 1.0f / 60.0f;

    TweenBreatheEffectTest() {
        scene.Add<game::TweenController>("tweens").Init();
        scene.Step(dt);
    }

    // Configured before its object's first activation, as the scene does; `setup` may change
    // the fields.
    template <class F>
    TweenBreatheEffect& MakeBreather(Vector3 pos, Vector3 euler, F setup) {
        engine::GameObject& go = scene.Object("breather");
        go.SetActive(false);
        go.GetTransform().localPosition = pos;
        go.GetTransform().SetLocalEulerAngles(euler);
        auto& b = go.AddComponent<TweenBreatheEffect>();
        setup(b);
        go.SetActive(true);
        return b;
    }

    TestScene scene;
};

TEST_F(TweenBreatheEffectTest, BreathesAroundRestStopsWhenDisabledAndRestartsFromRest) {
    auto& b = MakeBreather({2, 3, 4}, {}, [](TweenBreatheEffect& e) {
        e.timeMin = e.timeMax = 0.5f;
        e.posRange = {0.5f, 0, 0};
        e.scaleRange = {0.1f, 0, 0};
    });
    engine::Transform& t = b.GetTransform();
    float maxDx = 0.0f;
    // Three seconds, or about six breaths of 0.5 s. Just the x ranges are set, so y must not move,
    // while the z scale follows x.
    for (int f = 0; f < 180; ++f) {
        scene.Step(dt);
        maxDx = std::max(maxDx, std::fabs(t.localPosition.x - 2.0f));
        EXPECT_FLOAT_EQ(t.localPosition.y, 3.0f);
        EXPECT_LE(std::fabs(t.localScale.x - 1.0f), 0.1f + 1e-5f);
        EXPECT_FLOAT_EQ(t.localScale.x, t.localScale.z);  // proportions kept
    }
    EXPECT_GT(maxDx, 0.05f);
    EXPECT_LE(maxDx, 0.5f + 1e-5f);

    scene.StepFrames(7, dt);  // somewhere inside a breath
    b.GetGameObject().SetActive(false);
    const Vector3 stopped = t.localPosition;
    scene.StepFrames(30, dt);
    EXPECT_EQ(t.localPosition, stopped);
    EXPECT_FALSE(b.tweenPos.IsActive() || b.tweenRot.IsActive() || b.tweenScale.IsActive());

    b.GetGameObject().SetActive(true);
    // Back at rest, then the first step of the new breath.
    EXPECT_LT(std::fabs(t.localPosition.x - 2.0f), 0.02f);
    EXPECT_TRUE(b.tweenPos.IsActive());
}

// The engine reports angles in 0..360: around a rest angle near 360 a breath used to turn the
// long way round to a target a few degrees away.
TEST_F(TweenBreatheEffectTest, RotationStaysNearARestAngleCloseToAFullTurn) {
    auto& b = MakeBreather({}, {0, 0, 350}, [](TweenBreatheEffect& e) {
        e.timeMin = 0.3f;
        e.timeMax = 0.6f;
        e.rotRange = {0, 0, 15};
    });
    float maxOff = 0.0f;
    for (int f = 0; f < 300; ++f) {
        scene.Step(dt);
        const float z = b.GetTransform().LocalEulerAngles().z;
        // The difference has to be folded first: an angle of 365 is reported as 5, and 5 - 350 =
        // -345 is really 15 degrees away.
        maxOff = std::max(maxOff, std::fabs(Tween::SimplifyEulerAxis(z - 350.0f)));
    }
    EXPECT_GT(maxOff, 1.0f);
    EXPECT_LE(maxOff, 15.0f + 1e-3f);
}

TEST_F(TweenBreatheEffectTest, AZeroTimeRangeLogsOncePerTweenAtEveryEnablingAndStaysAtRest) {
    // Must exist before MakeBreather, because the activation inside it already logs.
    LogCapture log;
    auto& b = MakeBreather({1, 1, 1}, {}, [](TweenBreatheEffect& e) {
        e.timeMin = e.timeMax = 0.0f;
        e.posRange = {1, 1, 1};
    });
    // Position, rotation and scale each report the zero time, although just the position has a
    // range.
    EXPECT_EQ(log.Count("Tween duration cannot be <= 0!"), 3);
    scene.StepFrames(10, dt);
    EXPECT_EQ(b.GetTransform().localPosition, (Vector3{1, 1, 1}));
    b.SetEnabled(false);
    b.SetEnabled(true);
    EXPECT_EQ(log.Count("Tween duration cannot be <= 0!"), 6);
}

TEST_F(TweenBreatheEffectTest, PausesBetweenBreathsUnlessTheDelayIsOnlyForTheStart) {
    struct Case {
        bool delayOnlyOnStart;
        bool pauses;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.delayOnlyOnStart ? "delay only on start" : "delay between breaths");
        auto& b = MakeBreather({}, {}, [&](TweenBreatheEffect& e) {
            e.timeMin = e.timeMax = 0.25f;
            e.delayMin = e.delayMax = 0.2f;
            e.delayOnlyOnStart = c.delayOnlyOnStart;
            e.posRange = {1, 0, 0};
        });
        // Both cases wait before the first breath. That wait is START_DELAY, a state of its own,
        // so the loop below can look for DELAY as the pause between breaths.
        EXPECT_EQ(b.tweenPos.state, Tween::State::START_DELAY);
        bool paused = false;
        for (int f = 0; f < 120; ++f) {
            scene.Step(dt);
            paused |= b.tweenPos.state == Tween::State::DELAY;
        }
        EXPECT_EQ(paused, c.pauses);
    }
}

}  // namespace
