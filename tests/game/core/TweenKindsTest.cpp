// The kinds that drive a scene object directly: they must start from a plain Start and run
// their own cycle rules.
#include <gtest/gtest.h>

#include "game/core/Easing.h"
#include "game/core/TweenColor.h"
#include "game/core/TweenFixture.h"
#include "game/core/TweenMove.h"
#include "game/core/TweenRotate.h"
#include "game/core/TweenScale.h"
#include "game/core/TweenWait.h"

using engine::Vector3;
using game::Easing;
using game::Tween;
using State = Tween::State;
using Looping = Tween::Looping;
using Direction = Tween::Direction;

using TweenKinds = TweenFixture;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

// A step counts 1/8 s, so a 1 s move takes eight: one inside Start and seven in the frames after
// it. The end position is compared exactly, because the last step must land on the target without
// rounding.
TEST_F(TweenKinds, MoveStartsInsideStartAndEndsExactlyOnItsTarget) {
    auto& go = scene.Object("box");
    go.GetTransform().localPosition = {1, 0, 0};
    game::TweenMove move(&go.GetTransform(), {0, 0, 0}, {3, 2, 0}, 1.0f);
    int completes = 0;
    move.onComplete = [&] { ++completes; };
    move.Start();
    // Each cycle starts where the object stands, not at `from`: 1/8 of the way from (1,0,0).
    ExpectNear(go.GetTransform().localPosition, {1.25f, 0.25f, 0});
    EXPECT_EQ(move.state, State::ACTIVE);
    Frame(7);
    EXPECT_EQ(go.GetTransform().localPosition, (Vector3{3, 2, 0}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenKinds, MoveInWorldSpaceWritesTheWorldPosition) {
    auto& parent = scene.Object("parent");
    parent.GetTransform().localPosition = {10, 0, 0};
    auto& child = scene.Object("child", &parent.GetTransform());
    // A time of one frame lets the move finish inside Start. The world target (10, 4, 0) under a
    // parent at x = 10 leaves a local position of (0, 4, 0).
    game::TweenMove move(&child.GetTransform(), {0, 0, 0}, {10, 4, 0}, 0.125f);
    move.space = engine::Space::World;
    move.Start();
    ExpectNear(child.GetTransform().Position(), {10, 4, 0});
    ExpectNear(child.GetTransform().localPosition, {0, 4, 0});
}

// A cycle of 0.25 s takes two steps, the first of them inside Start. The frames therefore end on
// 2, then 1, then 2: three cycles, with onRepeat between them and onComplete after the last.
TEST_F(TweenKinds, APingPongScaleFlipsBetweenItsBoundsAndCountsItsCycles) {
    auto& go = scene.Object("box");
    game::TweenScale scale(&go, nullptr, {1, 1, 1}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}, 0.25f, 0.25f);
    scale.looping = Looping::PING_PONG;
    scale.timesRepeat = 3;
    int repeats = 0, completes = 0;
    scale.onRepeat = [&] { ++repeats; };
    scale.onComplete = [&] { ++completes; };
    scale.Start();
    Frame(1);
    EXPECT_EQ(go.GetTransform().localScale, (Vector3{2, 2, 2}));
    // The direction already names the coming cycle, although the object has just reached the
    // forward target.
    EXPECT_EQ(scale.direction, Direction::BACKWARD);
    Frame(2);
    EXPECT_EQ(go.GetTransform().localScale, (Vector3{1, 1, 1}));
    Frame(2);
    EXPECT_EQ(go.GetTransform().localScale, (Vector3{2, 2, 2}));
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(scale.IsActive());
}

TEST_F(TweenKinds, RotateStartsFromFromThenFromEachLastTarget) {
    auto& go = scene.Object("arm");
    go.GetTransform().SetLocalEulerAngles({0, 0, 50});
    game::TweenRotate turn(&go, nullptr, {0, 0, 10}, {0, 0, 10}, {0, 0, 10}, {0, 0, 30}, {0, 0, 30}, 0.25f,
                           0.25f);
    turn.looping = Looping::REPEAT;
    turn.Start();
    // The first step counts from `from` (10), not from the object's 50.
    EXPECT_NEAR(go.GetTransform().LocalEulerAngles().z, 20.0f, 1e-3f);
    Frame(1);
    EXPECT_NEAR(go.GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
    // Looping flips the direction: the next cycle goes from 30 back toward the from-bounds.
    Frame(1);
    // Halfway from 30 back to 10. lastRotation holds the 30 on which the first cycle ended.
    EXPECT_NEAR(go.GetTransform().LocalEulerAngles().z, 20.0f, 1e-3f);
    EXPECT_EQ(turn.lastRotation, (Vector3{0, 0, 30}));
    // Break is acted on at the next step, so the routine is gone after one more frame.
    turn.Break();
    Frame(1);
    EXPECT_FALSE(turn.coroutineIsAlive());
}

TEST_F(TweenKinds, ZeroDistanceOrZeroTimeIsReportedAndBreaksTheTween) {
    struct Case {
        float time;
        Vector3 to;
        const char* message;
    };
    const Case cases[] = {
        {1.0f, {0, 0, 0}, "Tween distance cannot be <= 0!"},
        {0.0f, {1, 0, 0}, "Tween duration cannot be <= 0!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        LogCapture log;
        auto& go = scene.Object("box");
        game::TweenScale scale(&go, nullptr, {}, {}, c.to, c.to, c.time, c.time);
        // Zero size equals the first case's target, so the distance is zero whether it is measured
        // from the object or from the given bounds.
        go.GetTransform().localScale = {};
        int breaks = 0;
        scale.onBreak = [&] { ++breaks; };
        // The report and onBreak both come inside this call; no frame is needed to see the
        // failure.
        scale.Start();
        EXPECT_TRUE(log.Contains(c.message));
        EXPECT_EQ(breaks, 1);
        EXPECT_FALSE(scale.IsActive());
        EXPECT_FALSE(scale.coroutineIsAlive());
    }
}

// The 0.25 s delay takes two countdowns, one inside Start and one in the next frame, which also
// makes the first tick. Four ticks of 1/8 s then fill the 0.5 s, and the event at 0.5 falls on the
// second.
TEST_F(TweenKinds, WaitTicksEveryStepAndHonoursStartDelayAndItsOneEvent) {
    game::TweenWait wait(0.5f, 0.5f);
    int ticks = 0, events = 0, completes = 0;
    wait.onUpdate = [&] { ++ticks; };
    wait.onComplete = [&] { ++completes; };
    wait.tweenEvent = Tween::Event([&] { ++events; }, 0.5f);
    // Fails the test if it ever runs: this kind honours `tweenEvent` and ignores the `tweenEvents`
    // array.
    wait.tweenEvents.emplace_back([&] { ADD_FAILURE() << "array events are not for this kind"; }, 0.1f);
    wait.Start(0.25f);
    EXPECT_EQ(wait.state, State::START_DELAY);
    Frame(1);  // the delay runs out and the first cycle takes its first step
    EXPECT_EQ(ticks, 1);
    Frame(3);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(completes, 1);
}

// Nine frames reach past the end of the first 1 s cycle. A looping tween would be in its second
// cycle by then, so being inactive shows that the lost target ended it.
TEST_F(TweenKinds, ADestroyedTargetEndsTheTweenQuietly) {
    LogCapture log;
    auto& go = scene.Object("box");
    game::TweenScale scale(&go, nullptr, {}, {}, {2, 2, 2}, {2, 2, 2}, 1.0f, 1.0f);
    scale.looping = Looping::REPEAT;
    scale.Start();
    scene.world.Destroy(&go);
    Frame(9);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(log.Contains("Tween distance"));
}

TEST_F(TweenKinds, ColorFadesTheMaterialFromItsCurrentColourPerChannel) {
    auto material = std::make_shared<engine::Material>();
    material->color = {1, 1, 1, 1};
    game::TweenColor fade(material, nullptr, {}, {}, {0, 0.5f, 0, 1}, {0, 0.5f, 0, 1}, 0.25f, 0.25f);
    EXPECT_EQ(fade.from, (engine::Color{0, 0, 0, 1}));  // opaque black until a cycle starts
    fade.Start();
    // After half of the fade, red is halfway from 1 to 0 and green halfway from 1 to 0.5. Starting
    // from the black in `from` would have left red at 0.
    EXPECT_NEAR(material->color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(material->color.g, 0.75f, 1e-5f);
    Frame(1);
    EXPECT_EQ(material->color, (engine::Color{0, 0.5f, 0, 1}));
    EXPECT_FALSE(fade.IsActive());
}
