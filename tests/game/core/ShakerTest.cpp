/*
 * Runs a shaker on a scene object with a live tween host, stepping frames by hand and comparing
 * the pose with the one it started from. A test builds its object through MakeShaker, calls Shake,
 * then advances the scene by a fixed number of frames or until tweenShaking goes inactive. Shake
 * performs the first step of the tween itself, so frame counts here come out one lower than the
 * duration divided by dt.
 */
#include "game/core/Shaker.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/Tween.h"
#include "game/core/TweenController.h"
#include "support/TestScene.h"

using engine::Vector3;
using game::Shaker;
using game::Tween;

namespace {

// A shake profile that swings both ways and ends at rest.
engine::AnimationCurve SwingCurve() {
    // Each row opens with time and value: 1.0 at a quarter, -0.6 at half, 0.3 at three quarters.
    // The zero at the end is what lets the tests demand the rest pose again after a shake.
    return {{0.0f, 0.0f, 0.0f, 0.0f},
            {0.25f, 1.0f, 0.0f, 0.0f},
            {0.5f, -0.6f, 0.0f, 0.0f},
            {0.75f, 0.3f, 0.0f, 0.0f},
            {1.0f, 0.0f, 0.0f, 0.0f}};
}

// Euler angles a full turn apart, such as 200 and -160, describe the same orientation, so the
// difference is simplified before its length is taken.
float RotDistance(Vector3 a, Vector3 b) {
    return Tween::SimplifyEulerAngles(a - b).Magnitude();
}

class ShakerTest : public ::testing::Test {
protected:
    static constexpr float dt = 0.125f;  // binary-exact, so cycle ends land on 1

    ShakerTest() {
        scene.Add<game::TweenController>("tweens").Init();
        scene.Step(dt);
    }

    // Configured before its object's first activation, as the scene does.
    Shaker& MakeShaker(Vector3 pos, Vector3 euler, bool rect = false) {
        engine::GameObject& go = scene.Object("shaken");
        go.SetActive(false);
        go.GetTransform().localPosition = pos;
        go.GetTransform().SetLocalEulerAngles(euler);
        if (rect) go.AddComponent<engine::RectTransform>().anchoredPosition = {pos.x, pos.y};
        Shaker& s = go.AddComponent<Shaker>();
        s.curve = SwingCurve();
        s.useRectTransform = rect;
        go.SetActive(true);
        return s;
    }

    // Frames until the shake has ended.
    int FramesToEnd(Shaker& s) {
        // The cap of 100 frames, 12.5 s, turns a shake that does not end into a wrong count
        // instead of a hang.
        int frames = 0;
        while (s.tweenShaking.IsActive() && frames < 100) {
            scene.Step(dt);
            ++frames;
        }
        return frames;
    }

    TestScene scene;
};

TEST_F(ShakerTest, ShakeTimeFollowsTheCallersDuration) {
    struct Case {
        float time;
        float duration;
        int framesAfterStart;
        const char* why;
    };
    // With one step taken inside Shake, 1.0 s is 8 steps of 0.125 and leaves 7, 0.75 s is 6 and
    // leaves 5, and 1/120 s is shorter than a single step.
    const Case cases[] = {
        {1.0f, 1.0f, 7, "its own duration"},
        {-1.0f, 0.75f, 5, "negative means 0.75 s"},
        {0.0f, 1.0f / 120.0f, 0, "zero is raised to 1/120 s and ends inside Shake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Shaker& s = MakeShaker({}, {});
        s.Shake(0.5f, c.time);
        EXPECT_FLOAT_EQ(s.tweenShaking.duration, c.duration);
        EXPECT_EQ(FramesToEnd(s), c.framesAfterStart);
    }
}

TEST_F(ShakerTest, ZeroForceChangesNothing) {
    Shaker& s = MakeShaker({1, 2, 3}, {0, 0, 20});
    s.Shake(0.0f, 1.0f);
    EXPECT_FALSE(s.tweenShaking.IsActive());
    EXPECT_EQ(s.GetTransform().localPosition, (Vector3{1, 2, 3}));
}

TEST_F(ShakerTest, DefaultShakeMovesPositionAndRotationNeverScaleAndEndsAtRest) {
    Shaker& s = MakeShaker({4, -2, 1}, {0, 30, 0});
    const Vector3 rot0 = s.GetRot();
    s.Shake(1.0f, 1.0f);
    bool moved = false, turned = false;
    // The pose is checked before stepping, because Shake has already moved the object once.
    while (s.tweenShaking.IsActive()) {
        const engine::Transform& t = s.GetTransform();
        moved |= Vector3::Distance(t.localPosition, {4, -2, 1}) > 0.1f;
        turned |= RotDistance(s.GetRot(), rot0) > 0.1f;
        EXPECT_EQ(t.localScale, Vector3::One());
        scene.Step(dt);
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(turned);
    EXPECT_EQ(s.GetTransform().localPosition, (Vector3{4, -2, 1}));
    EXPECT_LT(RotDistance(s.GetRot(), rot0), 1e-3f);
}

TEST_F(ShakerTest, AnInterfaceShakeMovesTheAnchoredPositionOnly) {
    Shaker& s = MakeShaker({30, 40, 0}, {}, true);
    // A local position unlike the anchored one shows which of the two the shake writes.
    s.GetTransform().localPosition = {0, 0, 7};
    s.Shake(1.0f, 1.0f);
    scene.StepFrames(2, dt);
    const auto& rect = *s.GetComponent<engine::RectTransform>();
    EXPECT_NE(rect.anchoredPosition, (engine::Vector2{30, 40}));
    EXPECT_EQ(s.GetTransform().localPosition, (Vector3{0, 0, 7}));
    EXPECT_GT(RotDistance(s.GetRot(), {}), 0.1f);
}

// A shake started while an earlier one is under way goes on from the current pose; with a
// rest pose away from zero it used to add the whole pose again.
TEST_F(ShakerTest, ARestartedShakeGoesOnFromThePoseAwayFromZero) {
    struct Case {
        Vector3 pos;
        Vector3 euler;
        const char* why;
    };
    const Case cases[] = {
        {{10, 5, -3}, {0, 0, 40}, "positive rest pose"},
        {{-8, 0, 2}, {0, 200, 0}, "rest rotation folded past 180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Shaker& s = MakeShaker(c.pos, c.euler);
        const Vector3 rest = s.GetTransform().localPosition;
        const Vector3 restRot = s.GetRot();
        s.Shake(1.0f, 2.0f);
        // Three frames plus the step inside Shake make 0.5 s of 2 s, a quarter of the curve, where
        // it peaks at 1.0. The restart thus comes at the largest offset.
        scene.StepFrames(3, dt);
        const Vector3 before = s.GetTransform().localPosition;
        const Vector3 beforeRot = s.GetRot();
        ASSERT_GT(Vector3::Distance(before, rest), 0.3f);

        s.Shake(1.0f, 2.0f);
        scene.Step(dt);
        // One frame of the new shake's swing plus the fade of the old offset, well under a unit.
        EXPECT_LT(Vector3::Distance(s.GetTransform().localPosition, before), 0.6f);
        EXPECT_LT(RotDistance(s.GetRot(), beforeRot), 0.6f);

        FramesToEnd(s);
        // The second shake must settle at the first one's rest pose, not at the displaced pose it
        // began from.
        EXPECT_LT(Vector3::Distance(s.GetTransform().localPosition, rest), 1e-4f);
        EXPECT_LT(RotDistance(s.GetRot(), restRot), 1e-3f);
    }
}

}  // namespace
